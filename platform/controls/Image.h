#pragma once
// A picture from the program's resources, drawn at its natural size.

#include "platform/forms/Component.h"

#include <QPixmap>
#include <QWidget>

namespace huebox {

class TImage : public QWidget, public TComponent {
    Q_OBJECT
    // The name of a picture among the program's resources (":/huebox/logo.png").
    Q_PROPERTY(QString Picture READ picture WRITE setPicture)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
public:
    explicit TImage(QWidget* parent = nullptr) : QWidget(parent) {}

    QString picture() const { return name_; }
    void setPicture(const QString& name);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);
    const QPixmap& Pixmap() const { return pixmap_; }

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString name_;
    QPixmap pixmap_;
    bool autoSize_ = false;
};

} // namespace huebox
