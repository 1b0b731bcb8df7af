#pragma once
// A window built from its description. Life of a form: constructed (empty) -> Create() builds its
// controls from the description, binds its fields and events through the binding generated from the
// same description (BindDescription), then runs OnCreate -> shown (OnShow
// runs before the window appears) -> activated (OnActivate, each time it becomes the active window)
// -> close request (OnCloseQuery may refuse) -> Destroy() runs OnDestroy and frees it.

#include "platform/forms/Component.h"
#include "platform/forms/Menu.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <string>

class QEventLoop;

namespace huebox {

// Told of a window's life ahead of the window's own handlers; what keeps the window's placement
// attaches itself through this, once.
class TFormHook {
public:
    virtual ~TFormHook() = default;
    // Before OnShow, at each show.
    virtual void FormShowing() = 0;
    // After OnCloseQuery has agreed to the close.
    virtual void FormCloseAgreed() = 0;
    // Before OnDestroy.
    virtual void FormDestroying() = 0;
    // Every event the window receives, after the window has handled it.
    virtual void FormEvent(const QEvent& event) = 0;
};

class TForm : public QMainWindow, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ windowTitle WRITE setWindowTitle)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(huebox::TMainMenu* Menu READ Menu WRITE SetMenu)
    Q_PROPERTY(QWidget* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
public:
    enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    enum TFormBorderStyle { bsSizeable, bsDialog, bsSingle };
    Q_ENUM(TFormBorderStyle)
    enum TPosition { poDesigned, poScreenCenter };
    Q_ENUM(TPosition)

    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Builds the window from the description resource named after its class, then runs OnCreate.
    // A description that cannot be read raises its error; an error inside OnCreate goes to the form
    // host (the application's error box) and the window is still created.
    void Create();
    // Runs OnDestroy, then frees the window.
    void Destroy();
    // The close request of the close box, the window manager and the program alike.
    void Close() { close(); }
    // Shows the window modally and returns when it has closed.
    void ShowModal();
    // Centres the window's outer frame on the primary screen: Left := (screen width - outer width)
    // div 2, Top likewise. Before the window is on screen its frame is not known yet; it is centred
    // again once the frame is known, unless something has placed it elsewhere meanwhile.
    void CenterOnScreen();

    // Outer (frame) place and size, in desktop coordinates.
    int Left() const { return frameGeometry().x(); }
    int Top() const { return frameGeometry().y(); }
    int Width() const { return frameGeometry().width(); }
    int Height() const { return frameGeometry().height(); }
    void SetLeft(int left) { move(left, Top()); }
    void SetTop(int top) { move(Left(), top); }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    QWidget* ActiveControl() const { return activeControl_; }
    void SetActiveControl(QWidget* control);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool preview) { keyPreview_ = preview; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    // The area below the menu bar where the controls live.
    QWidget* ClientArea() const { return client_; }
    QWidget* ChildContainer() override { return client_; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDestroy;
    TEvent<QObject*, bool&> OnCloseQuery;
    TNotifyEvent OnClose;
    TEvent<QObject*, char&> OnKeyPress;

    void setVisible(bool visible) override;

    // The one hook (null: none), told of the window's life while `owner` (the object it belongs to)
    // exists.
    void SetHook(TFormHook* hook, QObject* owner)
    {
        hook_ = hook;
        hookOwner_ = owner;
    }

    // Finds a control or component of this window by name, of the expected class. The generated
    // bindings fill the window's fields with it.
    template <class T>
    T* Field(const char* name) const
    {
        T* found = findChild<T*>(QString::fromLatin1(name));
        if (!found)
            ThrowMissingField(name);
        return found;
    }

protected:
    // Fills the window's fields and connects the events its description assigns to its handlers:
    // a window class calls the binding that the build generates from its description
    // (bindings/<Class>.h in the build tree). Runs once every object of the description exists and
    // has its values, before the components finish loading.
    virtual void BindDescription() {}
    // The window description's resource name; by default named after the class.
    virtual std::string DescriptionResource() const;

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[noreturn]] void ThrowMissingField(const char* name) const;
    void ApplyClientSize();
    void ApplyWindowFlags();
    bool event(QEvent* event) override;

    // Where CenterOnScreen put the window while its frame was not known yet, and the hook. Declared
    // first: the client area's creation already sends this window events.
    std::optional<QPoint> centredBeforeFrame_;
    TFormHook* hook_ = nullptr;
    QPointer<QObject> hookOwner_;
    QWidget* client_;
    TMainMenu* menu_ = nullptr;
    QWidget* activeControl_ = nullptr;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool keyPreview_ = false;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TPosition position_ = poDesigned;
    TBorderIcons borderIcons_ = TBorderIcons(biSystemMenu | biMinimize | biMaximize);
    bool destroying_ = false;
    bool wasActive_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

} // namespace huebox
