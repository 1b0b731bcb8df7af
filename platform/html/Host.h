#pragma once
// What layout needs from the platform: fonts with their metrics and text widths, and the natural
// size of images. The widget implements it over Qt, tests and fuzzers with fixed metrics. Fonts and
// images are referred to by handles the host hands out, so painting needs no lookups by name.

#include <string>
#include <string_view>

namespace huebox::html {

using FontId = int;
using ImageId = int;
inline constexpr ImageId kNoImage = -1;

struct FontSpec {
    std::string family;
    int pixelSize = 16;
    bool bold = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;
};

struct ImageInfo {
    ImageId id = kNoImage; // kNoImage: missing or unreadable
    int width = 0;
    int height = 0;
};

class LayoutHost {
public:
    virtual ~LayoutHost() = default;
    virtual FontId Font(const FontSpec& spec) = 0;
    virtual FontMetrics Metrics(FontId font) = 0;
    // Advance width of UTF-8 text in whole pixels.
    virtual int TextWidth(FontId font, std::string_view text) = 0;
    // The image in the file at path (as the page names it, resolved against the base folder).
    virtual ImageInfo Image(const std::string& path) = 0;
};

} // namespace huebox::html
