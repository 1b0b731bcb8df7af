#pragma once
// The window's roll-up and always-on-top buttons. Each is a small button in the right corner of
// its window's menu bar (the lower BtnOrder further right) and an item of the window's menu, which
// a right click on the menu bar opens (items by MenuPosition, each followed by a separator). On
// Windows they sat in the caption bar and the system menu; the menu bar is the nearest thing here
// that stays in reach while the window is rolled up.

#include "platform/forms/Component.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <functional>
#include <string_view>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace huebox {

class TStayOnTop;

// Adds an item (a command, or the action of a submenu) to the window's menu, among the caption
// buttons' items by position; the window owns it.
void AddWindowMenuItem(QMainWindow* window, QAction* item, int position);

class TCaptionButton : public QObject, public TComponent {
    Q_OBJECT
public:
    ~TCaptionButton() override;

    // Puts the button into the owner window's menu bar and the item into its menu.
    void Loaded() override;

    // Null until Loaded().
    QToolButton* Button() const { return button_; }
    QAction* MenuItem() const { return item_; }
    // The menu a right click on the window's menu bar opens.
    QMenu* WindowMenu() const;
    int BtnOrder() const { return order_; }
    int MenuPosition() const { return position_; }

protected:
    TCaptionButton(QObject* owner, int order, int menuPosition);
    QMainWindow* Window() const;
    // A click on the button or the menu item.
    virtual void Clicked() = 0;
    // Brings glyph, hint, item text and check mark up to date with the state.
    virtual void UpdateLook() = 0;

private:
    QPointer<QToolButton> button_;
    QAction* item_ = nullptr;
    int order_;
    int position_;
};

// Rolls the window up to its menu bar and down again.
class TFormRoller : public TCaptionButton {
    Q_OBJECT
    Q_PROPERTY(bool Animate READ Animate WRITE SetAnimate)
    Q_PROPERTY(int AnimateSpeed READ AnimateSpeed WRITE SetAnimateSpeed)
    Q_PROPERTY(int RemainHeight READ RemainHeight WRITE SetRemainHeight)
    Q_PROPERTY(QString HintRollUp READ HintRollUp WRITE SetHintRollUp)
    Q_PROPERTY(QString HintRollDown READ HintRollDown WRITE SetHintRollDown)
public:
    explicit TFormRoller(QObject* owner = nullptr);

    bool RollUp() const { return rollUp_; }
    // Asks for a roll state. Ignored when it is already in force or while a change is running;
    // otherwise the height changes in AnimateSpeed steps (one without Animate), letting pending
    // events run between them, and OnRollerChanged follows once the change is complete. Rolled
    // up, the window keeps only its menu bar and RemainHeight pixels below it, and its height is
    // fixed; rolled down, it gets back the height it had before. A maximised window returns to
    // its normal size before it rolls up.
    void SetRollUp(bool rollUp);
    // True while a change is running.
    bool Changing() const { return changing_; }

    bool Animate() const { return animate_; }
    void SetAnimate(bool animate) { animate_ = animate; }
    int AnimateSpeed() const { return animateSpeed_; }
    void SetAnimateSpeed(int steps) { animateSpeed_ = steps; }
    int RemainHeight() const { return remainHeight_; }
    void SetRemainHeight(int height) { remainHeight_ = height; }
    QString HintRollUp() const { return hintRollUp_; }
    void SetHintRollUp(const QString& hint);
    QString HintRollDown() const { return hintRollDown_; }
    void SetHintRollDown(const QString& hint);

    // Raised once per completed change, with the new state.
    TEvent<QObject*, bool> OnRollerChanged;

    void Loaded() override;
    bool IsPropertyStored(std::string_view name) const override;

protected:
    void Clicked() override { SetRollUp(!rollUp_); }
    void UpdateLook() override;
    // Follows the window's height while it is rolled down, as the user sets it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Takes the window's height to `target` in the configured steps; false when the window or this
    // component went away on the way.
    bool ChangeHeight(QWidget* window, int target);

    bool rollUp_ = false;
    bool changing_ = false;
    bool animate_ = true;
    int animateSpeed_ = 8;
    int remainHeight_ = 2;
    QString hintRollUp_ = QStringLiteral("Roll up");
    QString hintRollDown_ = QStringLiteral("Roll down");
    int heightBefore_ = 0;
    // The window's own height while rolled down: the one a roll-down gave it, or the one the user
    // gave it since; 0 until either has happened. An X11 window manager can still be answering the
    // steps of a roll-down when the next roll-up starts, and the window then reads for a moment as
    // one of those steps high: `stepHeights_` are the passing heights of the last roll-up and
    // roll-down, which are never taken for the user's.
    int ownHeight_ = 0;
    std::vector<int> stepHeights_;
    int minimumHeightBefore_ = 0;
    int maximumHeightBefore_ = 0;
};

// Keeps the window above all others on request, where the window system takes such a request for
// a window that is already on the screen (X11 with a window manager that supports it); elsewhere
// (such a window manager, Wayland, offscreen) the button and the menu item are disabled, the
// button's hint saying why. Both show the window's real state, read back from the window system,
// whoever changed it.
class TFormTopmost : public TCaptionButton {
    Q_OBJECT
public:
    // Puts a window into the band of always-on-top windows or takes it out, without hiding,
    // moving, resizing or activating it.
    using TStayOnTopRequest = std::function<void(QWidget* window, bool on)>;

    explicit TFormTopmost(QObject* owner = nullptr);

    bool Topmost() const { return topmost_; }
    // Asks for the state; ignored where the request is not available. The state shown changes once
    // the window system has made it so.
    void SetTopmost(bool topmost);
    bool Available() const;

    void Loaded() override;

    // Replaces the window system's request (tests); an empty one brings it back. While a
    // replacement is in place the request counts as available everywhere.
    static void SetStayOnTopRequest(TStayOnTopRequest request);

protected:
    void Clicked() override
    {
        SetTopmost(!topmost_);
        UpdateLook(); // the button and the item toggle themselves even when the request is ignored
    }
    void UpdateLook() override;

private:
    // The window system's state changed (or what it supports).
    void StateChanged();

    bool topmost_ = false;
    TStayOnTop* state_ = nullptr;
};

} // namespace huebox
