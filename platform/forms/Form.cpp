/*
 * Implements the window that builds itself from its description resource and runs its life events.
 * Create parses and loads the resource and then runs OnCreate; Destroy tears the window down once
 * and frees it. Qt's show, close, activation and event overrides call OnShow, OnCloseQuery and
 * OnClose, OnActivate and the attached TFormHook in a fixed order, telling the form host of close
 * and destruction. The client area below the menu bar is sized from ClientWidth and ClientHeight,
 * and an application-wide event filter gives the window typed characters first when KeyPreview is
 * on.
 */
#include "platform/forms/Form.h"

#include "platform/core/ClassName.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Description.h"
#include "platform/forms/FormHost.h"
#include "platform/forms/FormLoader.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TypedCharacter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace huebox {

TForm::TForm(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this))
{
    client_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(client_);
    // The filter is installed on the whole application so that key presses meant for any control
    // reach eventFilter; the destructor removes it.
    qApp->installEventFilter(this);
}

TForm::~TForm() { qApp->removeEventFilter(this); }

std::string TForm::DescriptionResource() const
{
    return ":/huebox/forms/" + std::string(UnqualifiedClassName(metaObject()->className())) + ".hbd";
}

// Order: read the resource, parse it, load it with BindDescription run as the loader's callback,
// then OnCreate. A missing or unreadable description throws before any control exists; an error
// from OnCreate only goes to ReportError.
void TForm::Create()
{
    const std::string className(UnqualifiedClassName(metaObject()->className()));
    QFile file(QString::fromStdString(DescriptionResource()));
    if (!file.open(QIODevice::ReadOnly))
        throw EDescriptionError(className + " description: not found among the program's resources");
    const TDescObject description = ParseDescription(file.readAll().toStdString(), className);
    LoadDescription(this, description, [this] { BindDescription(); }, className);
    try {
        OnCreate(this);
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

void TForm::Destroy()
{
    // The flag makes a second call, such as one from OnDestroy or the host, return at once, so
    // delete runs only once; after Destroy the caller must not touch the window.
    if (destroying_)
        return;
    destroying_ = true;
    try {
        if (hook_ && hookOwner_)
            hook_->FormDestroying();
        OnDestroy(this);
    } catch (const std::exception& error) {
        ReportError(error);
    }
    if (FormHost())
        FormHost()->FormDestroyed(this);
    delete this;
}

void TForm::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop loop;
    modalLoop_ = &loop;
    // A nested event loop that closeEvent quits through modalLoop_; the window is hidden once it
    // returns.
    loop.exec();
    modalLoop_ = nullptr;
    hide();
}

void TForm::SetClientWidth(int width)
{
    // Negative sizes are clamped to 0.
    clientWidth_ = std::max(0, width);
    ApplyClientSize();
}

void TForm::SetClientHeight(int height)
{
    clientHeight_ = std::max(0, height);
    ApplyClientSize();
}

void TForm::ApplyClientSize()
{
    // The window's inner height is the client height plus the menu bar's height: ClientHeight 200
    // with a 22-pixel bar gives 222.
    const int menuHeight = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(clientWidth_, clientHeight_ + menuHeight);
    // A hidden window lays out its client area only when shown; the controls need their places now.
    client_->setGeometry(0, menuHeight, clientWidth_, clientHeight_);
}

void TForm::SetMenu(TMainMenu* menu)
{
    menu_ = menu;
    // A new bar is built on each call; a null menu gives an empty bar. The client size is applied
    // again because the bar's height changed.
    auto* bar = new QMenuBar(this);
    if (menu)
        for (TMenuItem* item : menu->Items())
            bar->addAction(item->Action());
    setMenuBar(bar);
    ApplyClientSize();
}

void TForm::SetActiveControl(QWidget* control)
{
    activeControl_ = control;
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    // Only a sizeable window is a plain window and can get minimize and maximize buttons; without
    // biSystemMenu there is no close button either.
    Qt::WindowFlags flags = borderStyle_ == bsSizeable ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons_ & biSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderStyle_ == bsSizeable) {
            if (borderIcons_ & biMinimize)
                flags |= Qt::WindowMinimizeButtonHint;
            if (borderIcons_ & biMaximize)
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    setWindowFlags(flags);
}

void TForm::CenterOnScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Uses the outer frame size: a 1920x1080 screen and an 800x600 frame give (560, 240).
    const QPoint centred((screen.width() - Width()) / 2, (screen.height() - Height()) / 2);
    move(centred);
    const bool frameKnown = windowHandle() && isVisible() && !windowHandle()->frameMargins().isNull();
    // Until the frame is known the frame equals the inner geometry, so the position is kept for
    // event to centre again later.
    centredBeforeFrame_ = frameKnown ? std::nullopt : std::optional<QPoint>(centred);
}

bool TForm::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (hook_ && hookOwner_)
        hook_->FormEvent(*event);
    // Once a Move or Resize shows the frame is known, the window is centred again only if nothing
    // moved it since; the saved point is cleared first so this happens once.
    if (centredBeforeFrame_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
        windowHandle() && !windowHandle()->frameMargins().isNull()) {
        const QPoint centredAt = *centredBeforeFrame_;
        centredBeforeFrame_.reset();
        if (pos() == centredAt)
            CenterOnScreen();
    }
    return handled;
}

void TForm::setVisible(bool visible)
{
    // The steps run only on a hidden-to-visible change: fix the size of non-sizeable windows,
    // centre, hook, OnShow, focus; an error in OnShow is reported and the window is still shown.
    if (visible && !isVisible()) {
        if (borderStyle_ != bsSizeable)
            setFixedSize(size());
        if (position_ == poScreenCenter)
            CenterOnScreen();
        try {
            if (hook_ && hookOwner_)
                hook_->FormShowing();
            OnShow(this);
        } catch (const std::exception& error) {
            ReportError(error);
        }
        if (activeControl_)
            activeControl_->setFocus(Qt::OtherFocusReason);
    }
    QMainWindow::setVisible(visible);
}

void TForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    // Order: OnCloseQuery may refuse and leave the window open; otherwise the hook, OnClose,
    // accept, end of a modal loop, and the host are told, in that order.
    OnCloseQuery(this, canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    if (hook_ && hookOwner_)
        hook_->FormCloseAgreed();
    OnClose(this);
    event->accept();
    if (modalLoop_)
        modalLoop_->quit();
    if (FormHost())
        FormHost()->FormClosed(this);
}

void TForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    const bool active = isActiveWindow();
    // wasActive_ keeps OnActivate to once per activation, although Qt may send several activation
    // changes while the window stays active.
    if (active && !wasActive_) {
        wasActive_ = true;
        OnActivate(this);
    } else if (!active) {
        wasActive_ = false;
    }
}

// With KeyPreview on, the window sees every typed character before the control that has the focus.
bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (!keyPreview_ || event->type() != QEvent::KeyPress || !OnKeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the whole application, so only widgets inside this window count.
    if (!widget || widget->window() != this)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    char ch = TypedCharacter(*key);
    if (ch == 0)
        return false;
    OnKeyPress(this, ch);
    // A handler that sets the character to zero swallows the key press; any other value lets the
    // original event through.
    return ch == 0;
}

[[noreturn]] void TForm::ThrowMissingField(const char* name) const
{
    // The message uses the full meta-object class name, unlike Create, which strips it with
    // UnqualifiedClassName.
    throw EDescriptionError(std::string(metaObject()->className()) + " description: no control named " + name);
}

} // namespace huebox
