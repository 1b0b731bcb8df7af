#pragma once
// A panel whose background is a linear gradient from BeginColor to EndColor: top to bottom
// (gsVertical) or left to right (gsHorizontal). Bevels, caption and children as for TPanel.

#include "platform/controls/Panel.h"

#include <QColor>

namespace huebox {

class TGradPanel : public TPanel {
    Q_OBJECT
    Q_PROPERTY(QColor BeginColor READ BeginColor WRITE SetBeginColor)
    Q_PROPERTY(QColor EndColor READ EndColor WRITE SetEndColor)
    Q_PROPERTY(TGradientStyle GradientStyle READ GradientStyle WRITE SetGradientStyle)
public:
    enum TGradientStyle { gsVertical, gsHorizontal };
    Q_ENUM(TGradientStyle)

    explicit TGradPanel(QWidget* parent = nullptr);

    QColor BeginColor() const { return begin_; }
    void SetBeginColor(const QColor& color);
    QColor EndColor() const { return end_; }
    void SetEndColor(const QColor& color);
    TGradientStyle GradientStyle() const { return style_; }
    void SetGradientStyle(TGradientStyle style);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor begin_ = Qt::darkBlue;
    QColor end_ = Qt::black;
    TGradientStyle style_ = gsVertical;
};

} // namespace huebox
