#pragma once
// A panel: a plain area with up to two bevels and an optional centred caption. Its children lie
// inside the bevels.

#include "platform/controls/Backdrop.h"
#include "platform/forms/Component.h"

#include <QWidget>

namespace huebox {

class TPanel : public QWidget, public TComponent, public TPlainBackdrop {
    Q_OBJECT
    Q_PROPERTY(TPanelBevel BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TPanelBevel BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    enum TPanelBevel { bvNone, bvLowered, bvRaised };
    Q_ENUM(TPanelBevel)

    explicit TPanel(QWidget* parent = nullptr);

    TPanelBevel BevelOuter() const { return outer_; }
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelInner() const { return inner_; }
    void SetBevelInner(TPanelBevel bevel);
    int BevelWidth() const { return width_; }
    void SetBevelWidth(int width);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    // Inside the bevels, with no caption drawn, a panel filled with a solid colour shows only that.
    std::optional<QColor> PlainColorIn(const QRect& area) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateMargins();

    TPanelBevel outer_ = bvRaised;
    TPanelBevel inner_ = bvNone;
    int width_ = 1;
    QString caption_;
};

} // namespace huebox
