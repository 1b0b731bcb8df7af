/*
 * Shows a label styled as a hyperlink (pointing cursor, underline, blue text) that opens its
 * address, or its caption when the address is blank, once a left-button press and release both
 * land on it. Between press and release the text takes the active colour, and Loaded adds a copy
 * menu when the popup option is set.
 */
#include "platform/controls/URLLabel.h"

#include "platform/desktop/Shell.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>

namespace huebox {

TURLlabel::TURLlabel(QWidget* parent) : TLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
    setLayoutValue(tlCenter);
    SetFontColor(Qt::blue);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

void TURLlabel::setUrl(const QString& url)
{
    url_ = url;
    // The caption follows the address only while it still equals the object's name; a caption set
    // any other way is kept.
    if (caption() == objectName())
        setCaption(url);
}

void TURLlabel::Open() const
{
    std::string target = TrimBlanks(url_.toStdString());
    if (target.empty())
        target = TrimBlanks(Caption());
    if (!target.empty())
        ShellOpen(target);
}

void TURLlabel::Loaded()
{
    // The policy check stops a repeated Loaded call from building a second menu and a second
    // connection.
    if (!(options_ & ofPopupMenu) || contextMenuPolicy() == Qt::CustomContextMenu)
        return;
    setContextMenuPolicy(Qt::CustomContextMenu);
    auto* menu = new QMenu(this);
    // "Copy URL" copies what the label shows, which for a promotional line is the line itself.
    menu->addAction(QStringLiteral("Copy URL"), this, [this] { QGuiApplication::clipboard()->setText(text()); });
    connect(this, &QWidget::customContextMenuRequested, menu, [this, menu](const QPoint& at) { menu->popup(mapToGlobal(at)); });
}

void TURLlabel::SetFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TURLlabel::mousePressEvent(QMouseEvent* event)
{
    TLabel::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    // The colour in use before the press is saved so that release can put it back, whatever it was
    // set to.
    colorBeforePress_ = palette().color(QPalette::WindowText);
    SetFontColor(activeColor_);
}

void TURLlabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before pressed_ is cleared: a press that is dragged off the label and released
    // outside restores the colour but opens nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        SetFontColor(colorBeforePress_);
    }
    TLabel::mouseReleaseEvent(event);
    if (click)
        Open();
}

} // namespace huebox
