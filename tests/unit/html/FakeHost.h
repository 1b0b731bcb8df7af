#pragma once
// A layout host with round metrics, so expected positions can be worked out by hand: every
// character (a no-break space too) advances half the pixel size, one more in bold; the ascent is
// the pixel size less a fifth, the descent a fifth.

#include "platform/html/Host.h"

#include "platform/html/Geometry.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace huebox::html {

inline void PrintTo(const Rect& r, std::ostream* os) { *os << "(" << r.x << "," << r.y << " " << r.width << "x" << r.height << ")"; }
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << +c.r << "," << +c.g << "," << +c.b << ")"; }
inline void PrintTo(const FontSpec& f, std::ostream* os)
{
    *os << f.family << " " << f.pixelSize << "px" << (f.bold ? " bold" : "") << (f.underline ? " underline" : "");
}

} // namespace huebox::html

namespace huebox::html::testing {

class FakeHost : public LayoutHost {
public:
    std::vector<FontSpec> fonts;
    std::map<std::string, ImageInfo> images; // by resolved path
    std::vector<std::string> imageRequests;

    void AddImage(const std::string& path, int width, int height)
    {
        // The id is taken before operator[] can add the entry; in one expression GCC's optimised
        // build counted the new entry too.
        const auto id = static_cast<ImageId>(images.size());
        images[path] = ImageInfo{id, width, height};
    }

    FontId Font(const FontSpec& spec) override
    {
        for (std::size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i] == spec)
                return static_cast<FontId>(i);
        fonts.push_back(spec);
        return static_cast<FontId>(fonts.size() - 1);
    }
    FontMetrics Metrics(FontId font) override
    {
        const int pixels = fonts.at(static_cast<std::size_t>(font)).pixelSize;
        return FontMetrics{pixels - pixels / 5, pixels / 5};
    }
    int TextWidth(FontId font, std::string_view text) override
    {
        const FontSpec& spec = fonts.at(static_cast<std::size_t>(font));
        int characters = 0;
        for (const char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
                ++characters;
        return characters * (spec.pixelSize / 2 + (spec.bold ? 1 : 0));
    }
    ImageInfo Image(const std::string& path) override
    {
        imageRequests.push_back(path);
        const auto it = images.find(path);
        return it == images.end() ? ImageInfo{} : it->second;
    }
};

} // namespace huebox::html::testing
