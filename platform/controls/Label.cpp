#include "platform/controls/Label.h"

#include "platform/controls/Backdrop.h"
#include "platform/forms/Align.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace huebox {

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    UpdateAlignment();
}

namespace {

// Text of which every letter sits at the same place whatever follows two letters on: left to
// right, one line, no complex shaping.
bool IsPlainLine(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0xFF || c == u'\n' || c == u'\r' || c == u'\t')
            return false;
    return true;
}

} // namespace

void TLabel::setCaption(const QString& caption)
{
    const QString before = text();
    if (caption == before)
        return;
    const QSize old = size();
    if (isVisible())
        captionChanges_ = true;
    // A shown label that sizes itself to a left-aligned caption (the colour code beside the sample)
    // repaints only from where the old and the new caption part, once that caption has been drawn
    // in full: QLabel would repaint all of it.
    const bool partial = isVisible() && updatesEnabled() && autoSize_ && !wordWrap() && alignment_ == taLeftJustify &&
                         testAttribute(Qt::WA_WState_Polished) && GetAlign(this) == TAlign::alNone &&
                         IsPlainLine(before) && IsPlainLine(caption);
    if (!partial) {
        setText(caption);
        AdjustToText();
        LookBeneathUnlessResized(old);
        return;
    }
    qsizetype same = 0;
    while (same < before.size() && same < caption.size() && before[same] == caption[same])
        ++same;
    // Kerning with the next letter, or a ligature, may place the last letters in common otherwise.
    same = std::max<qsizetype>(0, same - 2);
    // A caption not drawn before is drawn whole once, so that its pixels are remembered.
    if (!textPixels_.Knows(caption))
        same = 0;
    const int from = same == 0 ? 0 : TextSize(caption.left(same)).width();
    setAttribute(Qt::WA_UpdatesDisabled, true);
    setText(caption);
    // While it resizes, the label leaves its parent only the strip it gives up to repaint.
    setAttribute(Qt::WA_StaticContents, true);
    AdjustToText();
    setAttribute(Qt::WA_StaticContents, false);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    // Letters may reach a little past their advance (bold, overhangs).
    const int reach = same == 0 ? 0 : height() / 2 + 1;
    update(QRect(from - reach, 0, std::max(old.width(), width()) - from + 2 * reach, std::max(old.height(), height())) & rect());
    LookBeneathUnlessResized(old);
}

void TLabel::LookBeneathUnlessResized(const QSize& before)
{
    // A sibling may have moved beneath the label since it last looked; a resize has looked already.
    if (size() == before)
        UpdateBackdrop();
}

void TLabel::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    UpdateBackdrop();
}

void TLabel::UpdateBackdrop()
{
    std::optional<QColor> color;
    const auto* backdrop = dynamic_cast<const TPlainBackdrop*>(parentWidget());
    if (backdrop != nullptr && !autoFillBackground() && !isWindow()) {
        bool covered = false;
        for (const QObject* sibling : parentWidget()->children()) {
            if (sibling == this)
                break;
            const auto* widget = sibling->isWidgetType() ? static_cast<const QWidget*>(sibling) : nullptr;
            covered |= widget != nullptr && !widget->isWindow() && !widget->isHidden() && widget->geometry().intersects(geometry());
        }
        if (!covered)
            color = backdrop->PlainColorIn(geometry());
    }
    if (color == backdrop_)
        return;
    backdrop_ = color;
    setAttribute(Qt::WA_OpaquePaintEvent, color.has_value());
    update();
}

void TLabel::FillBackdrop(QPainter& painter, const QRegion& area) const
{
    if (!backdrop_)
        return;
    for (const QRect& r : area)
        painter.fillRect(r, *backdrop_);
}

void TLabel::setAlignmentValue(TAlignment alignment)
{
    alignment_ = alignment;
    UpdateAlignment();
}

void TLabel::setLayoutValue(TTextLayout layout)
{
    layout_ = layout;
    UpdateAlignment();
}

void TLabel::setWordWrapValue(bool wrap)
{
    setWordWrap(wrap);
    AdjustToText();
}

void TLabel::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustToText();
}

void TLabel::UpdateAlignment()
{
    Qt::Alignment flags = alignment_ == taCenter ? Qt::AlignHCenter : alignment_ == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= layout_ == tlCenter ? Qt::AlignVCenter : layout_ == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    setAlignment(flags);
}

// A free-standing label that sizes itself grows and shrinks with its caption; aligned labels keep
// the size their parent gives them. A label being built from a window description gets its
// caption, then its font piece by piece, then perhaps an alignment: it is measured once, when it is
// polished before it is first shown, in its final font.
void TLabel::AdjustToText()
{
    if (!autoSize_ || wordWrap() || !testAttribute(Qt::WA_WState_Polished) || GetAlign(this) != TAlign::alNone)
        return;
    const QSize size = TextSize(text());
    if (size != this->size())
        resize(size);
}

void TLabel::FollowFont()
{
    if (font() == measuredFont_)
        return;
    measured_.clear();
    glyphs_.reset();
    measuredFont_ = font();
}

TGlyphText* TLabel::GlyphsFor(const QString& caption)
{
    FollowFont();
    if (!glyphs_)
        glyphs_ = std::make_unique<TGlyphText>(measuredFont_);
    return glyphs_->Takes(caption) ? glyphs_.get() : nullptr;
}

QSize TLabel::TextSize(const QString& caption)
{
    // Captions change with the pointer (the colour code) and come back: a few hundred at most.
    constexpr int kMaxRemembered = 512;
    FollowFont();
    if (measured_.size() >= kMaxRemembered)
        measured_.clear();
    if (const auto it = measured_.constFind(caption); it != measured_.cend())
        return *it;
    const QFontMetrics metrics(measuredFont_);
    // A caption that changes with the pointer is measured from its glyphs, not shaped.
    const TGlyphText* glyphs = captionChanges_ ? GlyphsFor(caption) : nullptr;
    const QSize size(std::max(1, glyphs ? glyphs->Width(caption) : metrics.horizontalAdvance(caption)), metrics.height());
    measured_.insert(caption, size);
    return size;
}

bool TLabel::event(QEvent* event)
{
    const bool result = QLabel::event(event);
    switch (event->type()) {
    case QEvent::Polish:
        AdjustToText();
        UpdateBackdrop();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::ParentChange:
    // The colour beneath may differ while the window is inactive.
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        UpdateBackdrop();
        break;
    default:
        if (event->type() == BackdropChangeEvent())
            UpdateBackdrop();
        break;
    }
    return result;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClick(this);
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        AdjustToText();
    // The colour beneath may differ for a disabled panel.
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        UpdateBackdrop();
}

TTextLook TLabel::Look() const
{
    int flags = static_cast<int>(alignment());
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    if (layoutDirection() == Qt::RightToLeft)
        flags |= Qt::TextForceRightToLeft;
    if (!isEnabled())
        flags |= Qt::TextDontPrint;
    return TTextLook{text(), font(), palette().color(foregroundRole()).rgba(), flags, size(), contentsRect().topLeft()};
}

void TLabel::paintEvent(QPaintEvent* event)
{
    // Plain text without margins only: the look above is all that places it.
    if (!captionChanges_ || textFormat() != Qt::PlainText || margin() != 0 || indent() > 0 || hasScaledContents()) {
        if (backdrop_) {
            QPainter painter(this);
            FillBackdrop(painter, event->region());
        }
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    FillBackdrop(painter, event->region());
    // The label clips its own drawing: no ink lands outside it.
    textPixels_.Paint(painter, rect(), rect(), Look(), [&] {
        // A short caption at the top left is drawn from its glyphs, as QLabel would draw it.
        const bool topLeft = alignment_ == taLeftJustify && layout_ == tlTop && !wordWrap() && isEnabled() &&
                             layoutDirection() == Qt::LeftToRight;
        if (const TGlyphText* glyphs = topLeft ? GlyphsFor(text()) : nullptr) {
            painter.setPen(palette().color(foregroundRole()));
            const QRect area = contentsRect();
            glyphs->Draw(painter, QPointF(area.left(), area.top() + glyphs->Ascent()), text());
            return;
        }
        painter.end();
        QLabel::paintEvent(event);
    });
}

void TCoolLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    FillBackdrop(painter, event->region());
    const QRect r = contentsRect();
    painter.setFont(font());
    painter.setPen(shadow_);
    painter.drawText(r.translated(offset_, offset_), static_cast<int>(alignment()), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, static_cast<int>(alignment()), text());
}

} // namespace huebox
