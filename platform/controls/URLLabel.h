#pragma once
// A hyperlink label: a click opens its address (or, without one, its caption) in the browser.

#include "platform/controls/Label.h"

#include <QColor>

namespace huebox {

class TURLlabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ url WRITE setUrl)
    Q_PROPERTY(QColor ActiveColor READ activeColor WRITE setActiveColor)
    Q_PROPERTY(TOptionFlags Options READ options WRITE setOptions)
public:
    enum TOptionFlag { ofPopupMenu = 1 };
    Q_DECLARE_FLAGS(TOptionFlags, TOptionFlag)
    Q_FLAG(TOptionFlags)

    explicit TURLlabel(QWidget* parent = nullptr);

    std::string URL() const { return url_.toStdString(); }
    void SetURL(const std::string& url) { setUrl(QString::fromStdString(url)); }

    QString url() const { return url_; }
    void setUrl(const QString& url);
    QColor activeColor() const { return activeColor_; }
    void setActiveColor(const QColor& color) { activeColor_ = color; }
    TOptionFlags options() const { return options_; }
    void setOptions(TOptionFlags options) { options_ = options; }

    // Opens the trimmed address, or the trimmed caption when there is no address.
    void Open() const;
    void Loaded() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetFontColor(const QColor& color);

    QString url_;
    QColor activeColor_ = QColor(0x80, 0x00, 0x80);
    TOptionFlags options_ = ofPopupMenu;
    QColor colorBeforePress_;
    bool pressed_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TURLlabel::TOptionFlags)

} // namespace huebox
