// Parse, lay out at several widths, hit-test a grid of points and paint: any bytes must get through
// all of it without a fault, and what the layout gives must be usable by the hit test and painter.
#include "platform/html/HitTest.h"
#include "platform/html/Layout.h"
#include "platform/html/Paint.h"
#include "platform/html/Parser.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace huebox::html;

// Round metrics; every image name that ends in ".gif" is a 40 x 30 picture, others are missing.
class Host : public LayoutHost {
public:
    FontId Font(const FontSpec& spec) override
    {
        sizes_.push_back(spec.pixelSize);
        return static_cast<FontId>(sizes_.size() - 1);
    }
    FontMetrics Metrics(FontId font) override
    {
        const int size = sizes_.at(static_cast<std::size_t>(font));
        return FontMetrics{size - size / 5, size / 5};
    }
    int TextWidth(FontId font, std::string_view text) override
    {
        return static_cast<int>(text.size()) * (sizes_.at(static_cast<std::size_t>(font)) / 2);
    }
    ImageInfo Image(const std::string& path) override
    {
        if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".gif") == 0)
            return ImageInfo{0, 40, 30};
        return ImageInfo{};
    }

private:
    std::vector<int> sizes_;
};

class CheckingPainter : public Painter {
public:
    void FillRect(const Rect& rect, Rgb) override { Check(rect); }
    void DrawFrame(const Rect& rect, Rgb) override { Check(rect); }
    void DrawImage(const Rect& rect, ImageId) override { Check(rect); }
    void DrawText(const Rect&, int, FontId, Rgb, std::string_view) override {}

private:
    static void Check(const Rect& rect)
    {
        if (rect.width < 0 || rect.height < 0)
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view source(reinterpret_cast<const char*>(data), size);
    const Document document = ParseHtml(source);
    Host host;
    for (const int width : {0, 135, 265}) {
        LayoutParams params;
        params.width = width;
        params.marginWidth = 4;
        params.fontFamily = "Verdana";
        params.fontPixels = 11;
        params.baseFolder = "/data/";
        const Page page = LayoutPage(document, params, host);
        for (const TextItem& text : page.texts)
            if (text.link != kNone && static_cast<std::size_t>(text.link) >= page.links.size())
                std::abort();
        for (int y = -1; y < 200; y += 13)
            for (int x = -1; x < 280; x += 11)
                (void)HitTest(page, x, y);
        CheckingPainter painter;
        PaintPage(page, painter, Rect{0, 0, 300, 300});
    }
    return 0;
}
