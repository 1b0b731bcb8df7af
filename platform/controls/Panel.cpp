#include "platform/controls/Panel.h"

#include <QPainter>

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
}

void TPanel::UpdateMargins()
{
    const int inset = ((outer_ != bvNone) + (inner_ != bvNone)) * width_;
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void TPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect r = rect();
    const QColor light = Qt::white;
    const QColor dark(0x80, 0x80, 0x80);
    auto bevel = [&](TPanelBevel kind) {
        if (kind == bvNone)
            return;
        const QColor topLeft = kind == bvRaised ? light : dark;
        const QColor bottomRight = kind == bvRaised ? dark : light;
        for (int i = 0; i < width_; ++i) {
            painter.setPen(topLeft);
            painter.drawLine(r.left(), r.top(), r.right(), r.top());
            painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
            painter.setPen(bottomRight);
            painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
            painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
            r.adjust(1, 1, -1, -1);
        }
    };
    bevel(outer_);
    bevel(inner_);
    if (!caption_.trimmed().isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(r, Qt::AlignCenter, caption_);
    }
}

} // namespace huebox
