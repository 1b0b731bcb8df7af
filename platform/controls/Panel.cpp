/*
 * Draws a panel's bevels and centred caption, and keeps its contents margins inside the bevels. It
 * calls NotifyChildren whenever the panel's size, palette, margins or caption change, so children
 * can look again at what lies beneath them. PlainColorIn answers whether an area shows only the
 * solid background colour.
 */
#include "platform/controls/Panel.h"

#include <QPaintEvent>
#include <QPainter>

#include <vector>

namespace huebox {

TPanel::TPanel(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    UpdateMargins();
}

void TPanel::SetBevelOuter(TPanelBevel bevel) { outer_ = bevel; UpdateMargins(); }
void TPanel::SetBevelInner(TPanelBevel bevel) { inner_ = bevel; UpdateMargins(); }
void TPanel::SetBevelWidth(int width) { width_ = std::max(0, width); UpdateMargins(); }

void TPanel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
    NotifyChildren(*this);
}

void TPanel::UpdateMargins()
{
    // Each bevel present takes width_ pixels from every side: a raised outer and a lowered inner
    // bevel at width 2 give an inset of 4.
    const int inset = ((outer_ != bvNone) + (inner_ != bvNone)) * width_;
    setContentsMargins(inset, inset, inset, inset);
    update();
    NotifyChildren(*this);
}

std::optional<QColor> TPanel::PlainColorIn(const QRect& area) const
{
    // A panel that paints its own background (a gradient) or is styled is not known to be plain.
    if (!autoFillBackground() || testAttribute(Qt::WA_OpaquePaintEvent) || testAttribute(Qt::WA_StyledBackground))
        return std::nullopt;
    const QBrush& brush = palette().brush(backgroundRole());
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
        return std::nullopt;
    // The area must lie within the bevels, and a caption that is not blank could be drawn over it.
    if (!contentsRect().contains(area) || !caption_.trimmed().isEmpty())
        return std::nullopt;
    return brush.color();
}

void TPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    NotifyChildren(*this);
}

void TPanel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        NotifyChildren(*this);
}

void TPanel::paintEvent(QPaintEvent* event)
{
    // Only the lines that cross the exposed area: a small repaint (a label's text over the panel)
    // draws none or one, and then needs no painter at all.
    const QRect exposed = event->rect();
    struct Line {
        QColor color;
        QLine line;
    };
    std::vector<Line> lines;
    QRect r = rect();
    const QColor light = Qt::white;
    const QColor dark(0x80, 0x80, 0x80);
    auto line = [&](const QColor& color, int x1, int y1, int x2, int y2) {
        // normalized() keeps the segment's box valid whatever the order of its end points. A box
        // built from two points includes both, so a vertical line still gets a width of 1 and can
        // intersect.
        if (exposed.intersects(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized()))
            lines.push_back(Line{color, QLine(x1, y1, x2, y2)});
    };
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        const QColor topLeft = kind == bvRaised ? light : dark;
        const QColor bottomRight = kind == bvRaised ? dark : light;
        for (int i = 0; i < width_; ++i) {
            line(topLeft, r.left(), r.top(), r.right(), r.top());
            line(topLeft, r.left(), r.top(), r.left(), r.bottom());
            line(bottomRight, r.left(), r.bottom(), r.right(), r.bottom());
            line(bottomRight, r.right(), r.top(), r.right(), r.bottom());
            // Each pass moves one pixel inward, so the inner bevel begins where the outer one
            // ended and the caption gets the rectangle left inside both.
            r.adjust(1, 1, -1, -1);
        }
    };
    bevel(outer_);
    bevel(inner_);
    const bool caption = !caption_.trimmed().isEmpty();
    if (lines.empty() && !caption)
        return;
    QPainter painter(this);
    for (const Line& l : lines) {
        painter.setPen(l.color);
        painter.drawLine(l.line);
    }
    if (caption) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, caption_);
    }
}

} // namespace huebox
