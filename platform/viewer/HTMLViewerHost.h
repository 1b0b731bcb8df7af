#pragma once
// The HTML viewer's engine meets Qt here: fonts and text widths for layout, QPainter for painting.

#include "platform/drawing/GlyphText.h"
#include "platform/drawing/TextPixels.h"
#include "platform/html/Host.h"
#include "platform/html/Paint.h"
#include "platform/viewer/HTMLViewerImages.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QPainter;

namespace huebox {

class THTMLViewerHost : public html::LayoutHost {
public:
    html::FontId Font(const html::FontSpec& spec) override;
    html::FontMetrics Metrics(html::FontId font) override;
    int TextWidth(html::FontId font, std::string_view text) override;
    html::ImageInfo Image(const std::string& path) override { return images.Image(path); }

    const QFont& QtFont(html::FontId font) const { return fonts_[static_cast<std::size_t>(font)]->font; }
    // The glyphs of a short text in the font, when they measure and draw it as shaping would.
    TGlyphText* Glyphs(html::FontId font, const QString& text);

    THTMLImageStore images;
    // Pages shown again and again (the sample of each colour under the pointer) draw the same
    // words over the same pixels.
    TTextPixels textPixels;

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct FontEntry {
        html::FontSpec spec;
        QFont font;
        QFontMetrics metrics;
        // Pages are rebuilt on every hover change with the same few words: measure each once.
        std::unordered_map<std::string, int, StringHash, std::equal_to<>> widths;
        std::unique_ptr<TGlyphText> glyphs;
    };
    std::vector<std::unique_ptr<FontEntry>> fonts_;
};

class THTMLViewerPainter : public html::Painter {
public:
    // `bounds`: the widget's rectangle in the painter's coordinates, which clips the page.
    THTMLViewerPainter(QPainter& painter, THTMLViewerHost& host, const QRect& bounds)
        : painter_(painter), host_(host), bounds_(bounds)
    {
    }
    void FillRect(const html::Rect& rect, html::Rgb color) override;
    void DrawFrame(const html::Rect& rect, html::Rgb color) override;
    void DrawImage(const html::Rect& rect, html::ImageId image) override;
    void DrawText(const html::Rect& box, int baseline, html::FontId font, html::Rgb color, std::string_view text) override;

private:
    QPainter& painter_;
    THTMLViewerHost& host_;
    QRect bounds_;
    html::FontId font_ = -1;
};

} // namespace huebox
