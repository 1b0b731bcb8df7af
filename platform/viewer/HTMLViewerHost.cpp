/*
 * Serves the HTML engine's layout and painting through Qt. Fonts are stored once per distinct
 * spec, and a spec's position in fonts_ is its FontId. Each font entry keeps its QFontMetrics, a
 * cache of measured widths and, once asked for, a TGlyphText. Metrics, TextWidth, QtFont and
 * Glyphs index fonts_ without a bounds check, so an id must come from Font() first. The painter
 * turns the engine's draw calls into QPainter calls, skipping blank runs and passing text through
 * the host's textPixels.
 */
#include "platform/viewer/HTMLViewerHost.h"

#include <QPainter>
#include <QString>
#include <QStringList>

namespace huebox {
namespace {

QColor ToQColor(html::Rgb color) { return QColor(color.r, color.g, color.b); }
QRect ToQRect(const html::Rect& rect) { return QRect(rect.x, rect.y, rect.width, rect.height); }

// A FACE may list families; the first one the system has wins.
QStringList Families(const std::string& family)
{
    QStringList families;
    // SkipEmptyParts drops only empty pieces. A piece of spaces survives the split, so the trimmed
    // check below removes it; for example, " a, ,b" gives "a" and "b".
    for (const QString& name : QString::fromStdString(family).split(u',', Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        if (!trimmed.isEmpty())
            families.append(trimmed);
    }
    return families;
}

constexpr std::size_t kMaxCachedWidths = 2048;

} // namespace

html::FontId THTMLViewerHost::Font(const html::FontSpec& spec)
{
    // Entries are never removed, so an id stays valid. Equal specs get the same id through this
    // linear search.
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i]->spec == spec)
            return static_cast<html::FontId>(i);
    QFont font;
    const QStringList families = Families(spec.family);
    // With no usable family, the QFont keeps its default family.
    if (!families.isEmpty())
        font.setFamilies(families);
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    // Each entry is held through a unique_ptr, so its address and the QFont reference returned by
    // QtFont stay put when the vector grows.
    fonts_.push_back(std::make_unique<FontEntry>(FontEntry{spec, font, QFontMetrics(font), {}, nullptr}));
    return static_cast<html::FontId>(fonts_.size() - 1);
}

html::FontMetrics THTMLViewerHost::Metrics(html::FontId font)
{
    const QFontMetrics& metrics = fonts_[static_cast<std::size_t>(font)]->metrics;
    return html::FontMetrics{metrics.ascent(), metrics.descent()};
}

int THTMLViewerHost::TextWidth(html::FontId font, std::string_view text)
{
    FontEntry& entry = *fonts_[static_cast<std::size_t>(font)];
    // StringHash and equal_to<> allow a lookup by string_view, so a cache hit builds no
    // std::string.
    if (const auto it = entry.widths.find(text); it != entry.widths.end())
        return it->second;
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const TGlyphText* glyphs = Glyphs(font, qtext);
    // When the glyph path will draw this text, its width is used too, so layout and painting
    // agree.
    const int width = glyphs ? glyphs->Width(qtext) : entry.metrics.horizontalAdvance(qtext);
    // At 2048 entries the whole cache is dropped rather than evicted one entry at a time, which
    // bounds its memory.
    if (entry.widths.size() >= kMaxCachedWidths)
        entry.widths.clear();
    entry.widths.emplace(std::string(text), width);
    return width;
}

TGlyphText* THTMLViewerHost::Glyphs(html::FontId font, const QString& text)
{
    FontEntry& entry = *fonts_[static_cast<std::size_t>(font)];
    // The TGlyphText is made on first use and kept even when it does not take this text.
    if (!entry.glyphs)
        entry.glyphs = std::make_unique<TGlyphText>(entry.font);
    return entry.glyphs->Takes(text) ? entry.glyphs.get() : nullptr;
}

void THTMLViewerPainter::FillRect(const html::Rect& rect, html::Rgb color)
{
    painter_.fillRect(ToQRect(rect), ToQColor(color));
}

void THTMLViewerPainter::DrawFrame(const html::Rect& rect, html::Rgb color)
{
    // An empty or negative rectangle draws nothing.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    const QColor qcolor = ToQColor(color);
    // Four one-pixel strips; the corners are filled twice in the same colour.
    painter_.fillRect(QRect(rect.x, rect.y, rect.width, 1), qcolor);
    painter_.fillRect(QRect(rect.x, rect.Bottom() - 1, rect.width, 1), qcolor);
    painter_.fillRect(QRect(rect.x, rect.y, 1, rect.height), qcolor);
    painter_.fillRect(QRect(rect.Right() - 1, rect.y, 1, rect.height), qcolor);
}

void THTMLViewerPainter::DrawImage(const html::Rect& rect, html::ImageId image)
{
    // At() returns null for an id outside the page on show or a file that did not decode; either
    // case draws the missing-image frame.
    const QImage* picture = host_.images.At(image);
    if (!picture) {
        DrawFrame(rect, html::kMissingImageFrame);
        return;
    }
    // Pixel art: never smoothed. At its own size it is copied as it is; scaled, pixels repeat.
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.drawImage(ToQRect(rect), *picture);
}

namespace {

// Spaces and no-break spaces (UTF-8 C2 A0) only: such a run leaves no ink unless it is underlined.
bool IsBlank(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == ' ')
            continue;
        if (text[i] == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

void THTMLViewerPainter::DrawText(const html::Rect& box, int baseline, html::FontId font, html::Rgb color,
                                  std::string_view text)
{
    const QFont& qfont = host_.QtFont(font);
    // Underline, overline or strike-out leave ink even on spaces, so only undecorated blank runs
    // are skipped.
    if (IsBlank(text) && !qfont.underline() && !qfont.overline() && !qfont.strikeOut())
        return;
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QColor qcolor = ToQColor(color);
    // The widget clips what lies outside it; a drawing whose ink reaches the edge of the rest of
    // its area is not remembered.
    const QRect area = ToQRect(html::TextInkArea(box)) & bounds_;
    // The pen origin is stored relative to the area. For example, box.x 10 and baseline 20 with
    // the area at (8,5) give an offset of (2,15).
    const TTextLook look{qtext, qfont, qcolor.rgba(), 0, area.size(), QPoint(box.x, baseline) - area.topLeft()};
    host_.textPixels.Paint(painter_, area, bounds_, look, [&] {
        painter_.setPen(qcolor);
        // A short text (the colour code) is put together from glyphs found before.
        if (const TGlyphText* glyphs = host_.Glyphs(font, qtext)) {
            glyphs->Draw(painter_, QPointF(box.x, baseline), qtext);
            return;
        }
        // font_ remembers the font last set on the painter, and the glyph path never changes it.
        // It starts at -1, so the first drawText sets the font.
        if (font != font_) {
            painter_.setFont(qfont);
            font_ = font;
        }
        painter_.drawText(QPoint(box.x, baseline), qtext);
    });
}

} // namespace huebox
