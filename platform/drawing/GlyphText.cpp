/*
 * Decides, per text, whether it can be measured and drawn from cached glyph indexes and advances,
 * and then does so. Takes filters the characters and passes any not seen before to Check. Check
 * looks each one up in the raw font and shapes every pair involving a new character, comparing the
 * result with the cached advances. Verdicts build up in checked_ and refused_, so each character
 * is checked once per object. Width and Draw rely on Takes having returned true, because glyphs_
 * yields glyph 0 with zero advance for unknown characters.
 */
#include "platform/drawing/GlyphText.h"

#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace huebox {
namespace {

// Short texts only: longer ones are shaped as usual.
constexpr qsizetype kMaxLength = 16;

} // namespace

TGlyphText::TGlyphText(const QFont& font)
    : font_(font), raw_(QRawFont::fromFont(font)),
      usable_(raw_.isValid() && !font.underline() && !font.overline() && !font.strikeOut() && font.letterSpacing() == 0 &&
              font.wordSpacing() == 0 && font.capitalization() == QFont::MixedCase && font.stretch() == QFont::AnyStretch)
{
}

bool TGlyphText::Takes(const QString& text)
{
    // A seven-character colour code such as "#1A2B3C" passes the length limit of 16.
    if (!usable_ || text.isEmpty() || text.size() > kMaxLength)
        return false;
    QString added;
    for (const QChar c : text) {
        // Printable ASCII letters, digits and '#' only: nothing that could join, mirror or break.
        const char16_t u = c.unicode();
        const bool plain = (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || u == u'#';
        if (!plain || refused_.contains(c))
            return false;
        // Each unchecked character is gathered once: with checked_ "#AB", the text "#AB01A0" gives
        // added "01".
        if (!checked_.contains(c) && !added.contains(c))
            added.append(c);
    }
    // Shaping is skipped when every character was already checked.
    return added.isEmpty() || Check(added);
}

bool TGlyphText::Check(const QString& added)
{
    // Each new character's glyph, found in the font itself (not a fallback).
    for (const QChar c : added) {
        const QList<quint32> indexes = raw_.glyphIndexesForString(QString(c));
        // More than one index, or index 0 (the font's missing glyph), means the font has no single
        // glyph of its own; the character is refused for good.
        if (indexes.size() != 1 || indexes.front() == 0) {
            refused_.append(c);
            return false;
        }
        const QList<QPointF> advances = raw_.advancesForGlyphIndexes(indexes);
        glyphs_.insert(c.unicode(), TGlyph{indexes.front(), advances.front().x()});
    }
    // Every pair with a new character in it, shaped in one go.
    const QString all = checked_ + added;
    QString pairs;
    // Both orders and self-pairs are included: checked "#A" plus added "B" gives #B, AB, B#, BA
    // and BB, ten characters.
    for (const QChar a : all)
        for (const QChar b : all)
            if (added.contains(a) || added.contains(b))
                pairs.append(a).append(b);
    QTextLayout layout(pairs, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = line.isValid() ? line.glyphRuns() : QList<QGlyphRun>();
    // Fallback fonts give more runs, and ligatures change the glyph count; either case fails.
    bool same = runs.size() == 1 && runs.front().glyphIndexes().size() == pairs.size();
    if (same) {
        const QList<quint32> indexes = runs.front().glyphIndexes();
        const QList<QPointF> positions = runs.front().positions();
        // The expected x starts at the first glyph and grows by each cached advance. It must match
        // exactly, with no vertical shift.
        qreal x = positions.front().x();
        for (qsizetype i = 0; same && i < pairs.size(); ++i) {
            const TGlyph& glyph = glyphs_[pairs[i].unicode()];
            same = indexes[i] == glyph.index && positions[i].x() == x && positions[i].y() == positions.front().y();
            x += glyph.advance;
        }
    }
    if (!same) {
        // Some pair kerns or joins: the new characters are drawn as usual from now on.
        refused_.append(added);
        return false;
    }
    checked_.append(added);
    return true;
}

int TGlyphText::Width(const QString& text) const
{
    qreal width = 0;
    for (const QChar c : text)
        width += glyphs_.value(c.unicode()).advance;
    // Advances of 7.4 for seven characters sum to 51.8, which gives 52.
    return static_cast<int>(std::lround(width));
}

void TGlyphText::Draw(QPainter& painter, const QPointF& origin, const QString& text) const
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    indexes.reserve(text.size());
    positions.reserve(text.size());
    // Positions are relative to origin and start at zero on the baseline.
    QPointF at;
    for (const QChar c : text) {
        const TGlyph glyph = glyphs_.value(c.unicode());
        indexes.append(glyph.index);
        positions.append(at);
        at.rx() += glyph.advance;
    }
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    painter.drawGlyphRun(origin, run);
}

} // namespace huebox
