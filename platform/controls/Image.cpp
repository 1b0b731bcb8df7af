/*
 * Loads a named resource picture, sizes the widget to it when AutoSize is on, paints it at the top
 * left and raises OnClick on a left release inside.
 */
#include "platform/controls/Image.h"

#include "platform/core/Exceptions.h"

#include <QMouseEvent>
#include <QPainter>

namespace huebox {

void TImage::setPicture(const QString& name)
{
    QPixmap pixmap(name);
    if (pixmap.isNull())
        throw EDescriptionError("no picture named " + name.toStdString());
    name_ = name;
    pixmap_ = pixmap;
    setAutoSize(autoSize_);
    update();
}

void TImage::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // The size is in logical pixels: a 200x100 pixmap at ratio 2 gives 100x50.
    if (autoSize_ && !pixmap_.isNull())
        resize(pixmap_.size() / pixmap_.devicePixelRatio());
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClick(this);
}

} // namespace huebox
