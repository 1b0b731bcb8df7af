#pragma once
// Short texts of a few characters that come back in new orders (the colour codes: '#' and six hex
// digits) measured and drawn from glyphs looked up once per character, not shaped afresh each time:
// laying out and shaping a string costs far more than placing seven glyphs. Only texts that come out
// exactly as shaped are taken: each character must be found in the font itself, and every pair of
// the characters used so far is checked once, shaped together, to sit at the sum of the advances
// (no kerning, no ligature between them).

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;

namespace huebox {

class TGlyphText {
public:
    explicit TGlyphText(const QFont& font);

    // Whether `text` is measured and drawn from single glyphs with the result shaping gives.
    bool Takes(const QString& text);
    // Only for a text it takes: the advance width in whole pixels, as the font's metrics give it.
    int Width(const QString& text) const;
    // Only for a text it takes: draws it with its baseline's left end at `origin`, in the painter's
    // pen, as drawing the text with the font would.
    void Draw(QPainter& painter, const QPointF& origin, const QString& text) const;
    // How far the baseline lies below the top of a line of text.
    qreal Ascent() const { return raw_.ascent(); }

private:
    struct TGlyph {
        quint32 index = 0;
        qreal advance = 0;
    };
    bool Check(const QString& added);

    QFont font_;
    QRawFont raw_;
    // Fonts with lines through their text or spacing of their own are drawn as usual.
    bool usable_ = false;
    QHash<char16_t, TGlyph> glyphs_;
    QString checked_;
    QString refused_;
};

} // namespace huebox
