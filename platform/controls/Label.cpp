#include "platform/controls/Label.h"

#include "platform/forms/Align.h"

#include <QMouseEvent>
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

void TLabel::setCaption(const QString& caption)
{
    setText(caption);
    AdjustToText();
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
// the size their parent gives them.
void TLabel::AdjustToText()
{
    if (!autoSize_ || wordWrap() || GetAlign(this) != TAlign::alNone)
        return;
    const QFontMetrics metrics(font());
    resize(std::max(1, metrics.horizontalAdvance(text())), metrics.height());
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
}

void TCoolLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = contentsRect();
    painter.setFont(font());
    painter.setPen(shadow_);
    painter.drawText(r.translated(offset_, offset_), static_cast<int>(alignment()), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, static_cast<int>(alignment()), text());
}

} // namespace huebox
