#include "platform/Accessibility.h"

#include "platform/controls/CaptionButtons.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "platform/viewer/HTMLViewer.h"
#include "platform/viewer/HTMLViewerAccessible.h"
#include "platform/viewer/HTMLViewerKeyboard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace huebox {
namespace {

// ---- links ----

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(TURLlabel* label) : QAccessibleWidget(label, QAccessible::Link) {}
    TURLlabel* Label() const { return static_cast<TURLlabel*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return Label()->text().trimmed();
        case QAccessible::Description:
        case QAccessible::Value: return Address();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            Label()->Open();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // What a click opens: the address, or the caption when there is none.
    QString Address() const
    {
        const QString url = Label()->url().trimmed();
        return url.isEmpty() ? Label()->text().trimmed() : url;
    }
};

// ---- caption buttons ----

TCaptionButton* CaptionButtonOf(QToolButton* button)
{
    for (TCaptionButton* candidate : button->window()->findChildren<TCaptionButton*>())
        if (candidate->Button() == button)
            return candidate;
    return nullptr;
}

// A toggle: checkable, and checked while the window is rolled up or pinned. Qt 6.4 has no
// toggle-button role, and its AT-SPI bridge passes on neither a button's checkable state nor one for
// it; a check box is the toggle it does pass on, so that a screen reader says "checked" or "not
// checked" whether the button is on or off.
class CaptionButtonAccessible : public QAccessibleWidget {
public:
    explicit CaptionButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::CheckBox) {}
    QToolButton* Button() const { return static_cast<QToolButton*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // The roller's hint names what a press does: "Roll up", "Roll down". The pin's hint says why
        // it is unavailable where it is: then the name stays and the reason is the description.
        const bool pin = dynamic_cast<TFormTopmost*>(CaptionButtonOf(Button())) != nullptr;
        if (t == QAccessible::Name)
            return pin ? QStringLiteral("Always on top") : Button()->toolTip();
        if (t == QAccessible::Description && pin && !Button()->isEnabled())
            return Button()->toolTip();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = On();
        state.pressed = Button()->isDown();
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& name) override
    {
        if ((name == pressAction() || name == toggleAction()) && Button()->isEnabled())
            Button()->click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    // Qt's menu bar lists only its menus, so the buttons are children of the window (below).
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Button()->window()); }

private:
    bool On() const
    {
        TCaptionButton* owner = CaptionButtonOf(Button());
        if (auto* roller = dynamic_cast<TFormRoller*>(owner))
            return roller->RollUp();
        if (auto* pin = dynamic_cast<TFormTopmost*>(owner))
            return pin->Topmost();
        return Button()->isChecked();
    }
};

// A window whose caption buttons stand in its menu bar: its own children, then those buttons.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QMainWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Buttons().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const int own = QAccessibleWidget::childCount();
        if (index < 0)
            return nullptr;
        if (index < own)
            return QAccessibleWidget::child(index);
        const QList<QToolButton*> buttons = Buttons();
        return index - own < buttons.size() ? QAccessible::queryAccessibleInterface(buttons[index - own]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int own = QAccessibleWidget::indexOfChild(child);
        if (own >= 0 || !child)
            return own;
        const int button = static_cast<int>(Buttons().indexOf(qobject_cast<QToolButton*>(child->object())));
        return button >= 0 ? QAccessibleWidget::childCount() + button : -1;
    }

    static QWidget* CaptionBar(QMainWindow* window)
    {
        return window->menuWidget() ? window->menuWidget()->findChild<QWidget*>(QStringLiteral("CaptionButtons")) : nullptr;
    }

private:
    QList<QToolButton*> Buttons() const
    {
        QWidget* bar = CaptionBar(static_cast<QMainWindow*>(widget()));
        QList<QToolButton*> shown;
        if (bar)
            for (QToolButton* button : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
                if (!button->isHidden())
                    shown.append(button);
        return shown;
    }
};

// ---- panels ----

// A panel's children without those it keeps hidden (the main window's clipboard edit).
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && child->object() ? static_cast<int>(Shown().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> Shown() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !child->isHidden() && !qobject_cast<QMenu*>(child))
                shown.append(child);
        }
        return shown;
    }
};

// A panel's child that it keeps hidden (PanelAccessible leaves it out).
bool KeptOutOfTree(QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && !widget->isWindow() && widget->isHidden() && qobject_cast<TPanel*>(widget->parentWidget());
}

// What a control kept out of the tree does is not told either: the main window's clipboard edit
// would otherwise announce each picked code as typed text. Its showing, hiding and end still are,
// so that the tree's users keep up with its children. Every other event goes on to the platform:
// to the handler that was there before (a test's), or with the handler taken away for the moment,
// Qt hands it to the bridge as it would have. (Qt tells a table model's change to the table before
// the handler, so that a table would hear it twice; the program has no item views.)
QAccessible::UpdateHandler previousUpdateHandler = nullptr;

void FilterUpdates(QAccessibleEvent* event)
{
    const QAccessible::Event type = event->type();
    if (KeptOutOfTree(event->object()) && type != QAccessible::ObjectShow && type != QAccessible::ObjectHide &&
        type != QAccessible::ObjectDestroyed)
        return;
    if (previousUpdateHandler) {
        previousUpdateHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(FilterUpdates);
}

bool IsCaptionButton(QObject* object)
{
    auto* button = qobject_cast<QToolButton*>(object);
    return button && button->parentWidget() && button->parentWidget()->objectName() == QLatin1String("CaptionButtons");
}

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (QAccessibleInterface* viewer = HTMLViewerAccessible(className, object))
        return viewer;
    if (auto* label = qobject_cast<TURLlabel*>(object))
        return new LinkAccessible(label);
    if (auto* panel = qobject_cast<TPanel*>(object))
        return new PanelAccessible(panel);
    if (IsCaptionButton(object))
        return new CaptionButtonAccessible(static_cast<QToolButton*>(object));
    if (auto* window = qobject_cast<QMainWindow*>(object); window && WindowAccessible::CaptionBar(window))
        return new WindowAccessible(window);
    return nullptr;
}

// ---- the window's menu from the keyboard ----

QMenu* WindowMenuOf(QWidget* widget)
{
    for (TCaptionButton* button : widget->window()->findChildren<TCaptionButton*>())
        if (QMenu* menu = button->WindowMenu())
            return menu;
    return nullptr;
}

// The Menu key and Shift+F10 open the window's menu (where the roll-up and pin commands are) while
// a viewer or the menu bar has the focus: under the keyboard cursor, or below the menu bar's
// buttons. Qt on X11 also turns the Menu key into a context-menu event, which is swallowed here so
// that the menu does not open twice. Changes of the caption buttons' hints are told as changes of
// their names and states.
class EventWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::ToolTipChange && QAccessible::isActive() && IsCaptionButton(watched)) {
            // The roll-up button's hint is its name and changes with its state.
            QAccessibleEvent renamed(watched, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
            QAccessible::State changed;
            changed.checked = true;
            QAccessibleStateChangeEvent toggled(watched, changed);
            QAccessible::updateAccessibility(&toggled);
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::ContextMenu)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* viewer = qobject_cast<THTMLViewer*>(watched);
        auto* bar = qobject_cast<QMenuBar*>(watched);
        if (!widget || (!viewer && !bar))
            return false;
        // A viewer with a menu of its own opens it for the Menu key; Shift+F10 still opens the window's.
        const bool ownMenu = viewer && viewer->contextMenuPolicy() == Qt::CustomContextMenu;
        if (type == QEvent::ContextMenu)
            return !ownMenu && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard && WindowMenuOf(widget);
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
        if ((!menuKey || ownMenu) && !shiftF10)
            return false;
        QMenu* menu = WindowMenuOf(widget);
        if (!menu)
            return false;
        QPoint at;
        if (viewer) {
            const int spot = viewer->Keyboard().CurrentSpot();
            at = viewer->mapToGlobal(QPoint(0, 0));
            if (spot >= 0) {
                const html::Rect& r = viewer->Keyboard().Grid().Spots()[static_cast<std::size_t>(spot)].rect;
                at = viewer->mapToGlobal(QPoint(r.x, r.Bottom() - viewer->ScrollTop()));
            }
        } else {
            QWidget* corner = bar->cornerWidget(Qt::TopRightCorner);
            at = corner ? corner->mapToGlobal(QPoint(0, corner->height())) : bar->mapToGlobal(QPoint(0, bar->height()));
        }
        menu->popup(at);
        if (!menu->actions().isEmpty())
            menu->setActiveAction(menu->actions().constFirst());
        return true;
    }
};

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(Factory);
    previousUpdateHandler = QAccessible::installUpdateHandler(FilterUpdates);
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(new EventWatcher(application));
}

} // namespace huebox
