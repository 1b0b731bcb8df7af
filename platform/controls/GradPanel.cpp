#include "platform/controls/GradPanel.h"

#include <QLinearGradient>
#include <QPainter>

namespace huebox {

TGradPanel::TGradPanel(QWidget* parent) : TPanel(parent)
{
    // The gradient covers every pixel; the plain background would only flicker underneath.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGradPanel::SetBeginColor(const QColor& color)
{
    begin_ = color;
    update();
}

void TGradPanel::SetEndColor(const QColor& color)
{
    end_ = color;
    update();
}

void TGradPanel::SetGradientStyle(TGradientStyle style)
{
    style_ = style;
    update();
}

void TGradPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRectF area = rect();
        // Pixel centres run from 0.5 to size - 0.5: the first row (column) is the begin colour and
        // the last the end colour.
        const QPointF start = area.topLeft() + QPointF(0.5, 0.5);
        const QPointF stop = style_ == gsVertical ? QPointF(start.x(), area.bottom() - 0.5)
                                                  : QPointF(area.right() - 0.5, start.y());
        QLinearGradient gradient(start, stop);
        gradient.setColorAt(0, begin_);
        gradient.setColorAt(1, end_);
        painter.fillRect(area, gradient);
    }
    TPanel::paintEvent(event);
}

} // namespace huebox
