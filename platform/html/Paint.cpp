/*
 * Paints a laid-out page through the abstract Painter, leaving out every item whose rectangle
 * misses the clip.
 */
#include "platform/html/Paint.h"

namespace huebox::html {

void PaintPage(const Page& page, Painter& painter, const Rect& clip)
{
    // The four lists go in a fixed order, so text lands over images, images over frames and frames
    // over fills.
    for (const FillItem& fill : page.fills)
        if (fill.rect.Intersects(clip))
            painter.FillRect(fill.rect, fill.color);
    for (const FrameItem& frame : page.frames)
        if (frame.rect.Intersects(clip))
            painter.DrawFrame(frame.rect, frame.color);
    for (const ImageItem& image : page.images) {
        if (!image.rect.Intersects(clip))
            continue;
        // An item without an image still gets a grey frame, so its place on the page stays
        // visible.
        if (image.image == kNoImage)
            painter.DrawFrame(image.rect, kMissingImageFrame);
        else
            painter.DrawImage(image.rect, image.image);
    }
    for (const TextItem& text : page.texts)
        if (text.rect.Intersects(clip))
            painter.DrawText(text.rect, text.baseline, text.font, text.color, text.text);
}

} // namespace huebox::html
