#pragma once
// Laid-out page -> drawing calls. The widget implements the painter over QPainter.

#include "platform/html/Page.h"

#include <string_view>

namespace huebox::html {

class Painter {
public:
    virtual ~Painter() = default;
    virtual void FillRect(const Rect& rect, Rgb color) = 0;
    // A one-pixel line along the inside of rect.
    virtual void DrawFrame(const Rect& rect, Rgb color) = 0;
    // The image at rect's size; the host never smooths it (pixel art stays crisp).
    virtual void DrawImage(const Rect& rect, ImageId image) = 0;
    // UTF-8 text in its box (the run's advance by the line's height), from the box's left edge, with
    // its baseline at `baseline`.
    virtual void DrawText(const Rect& box, int baseline, FontId font, Rgb color, std::string_view text) = 0;
};

// Where the ink of text in `box` may fall: letters may reach past their advance (bold, overhangs)
// by up to half the line's height, and a pixel above and below.
inline Rect TextInkArea(const Rect& box)
{
    const int reach = box.height / 2 + 1;
    return Rect{box.x - reach, box.y - 1, box.width + 2 * reach, box.height + 2};
}

// The colour of the frame that stands in for a missing or unreadable image.
inline constexpr Rgb kMissingImageFrame{0x80, 0x80, 0x80};

// Paints the items that meet clip (page coordinates): fills, frames, images, then text.
void PaintPage(const Page& page, Painter& painter, const Rect& clip);

} // namespace huebox::html
