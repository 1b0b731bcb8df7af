/*
 * Builds Qt menus from TMenuCommand lists. Describe turns one command into an action's text,
 * enabled state, tooltip and font, and Fill walks a list recursively into a menu. PopupCommands
 * shows such a menu at a point, with the caption buttons' items added after it.
 * AddWindowMenuCommand puts one command into the window menu of the first caption button found and
 * describes it afresh each time that menu is about to show.
 */
#include "platform/controls/CommandMenu.h"

#include "platform/controls/CaptionButtons.h"

#include <QAction>
#include <QFont>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

namespace huebox {
namespace {

void Describe(QAction* action, const TMenuCommand& command)
{
    // The shortcut follows a tab, so caption "Copy" with shortcut "Ctrl+C" gives "Copy\tCtrl+C";
    // an empty shortcut adds nothing.
    action->setText(QString::fromStdString(command.caption) +
                    (command.shortcut.empty() ? QString() : QLatin1Char('\t') + QString::fromStdString(command.shortcut)));
    action->setEnabled(command.enabled);
    // Without a hint, the tooltip repeats the caption.
    action->setToolTip(QString::fromStdString(command.hint.empty() ? command.caption : command.hint));
    QFont font = action->font();
    font.setBold(command.isDefault);
    action->setFont(font);
}

void Fill(QMenu* menu, const TMenuCommands& commands)
{
    menu->setToolTipsVisible(true);
    for (const TMenuCommand& command : commands) {
        // An empty caption marks a separator, and the rest of that entry is ignored.
        if (command.caption.empty()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (!command.submenu.empty()) {
            QMenu* sub = menu->addMenu(QString());
            Fill(sub, command.submenu);
            action = sub->menuAction();
        } else {
            action = menu->addAction(QString());
            // The menu is the connection's context, so the handler goes away with the menu.
            if (command.run)
                QObject::connect(action, &QAction::triggered, menu, command.run);
        }
        Describe(action, command);
        if (command.isDefault)
            menu->setDefaultAction(action);
    }
}

QMenu* WindowMenuOf(QWidget* window)
{
    // The first caption button whose menu exists gives the menu; the window's other buttons are
    // not asked.
    for (TCaptionButton* button : window->findChildren<TCaptionButton*>())
        if (QMenu* menu = button->WindowMenu())
            return menu;
    return nullptr;
}

} // namespace

void PopupCommands(QWidget* owner, const TMenuCommands& commands, const QPoint& globalAt, bool withWindowMenu)
{
    auto* menu = new QMenu(owner);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    Fill(menu, commands);
    if (withWindowMenu) {
        QList<TCaptionButton*> buttons = owner->window()->findChildren<TCaptionButton*>();
        // The buttons are sorted by MenuPosition, lowest first.
        std::sort(buttons.begin(), buttons.end(),
                  [](TCaptionButton* a, TCaptionButton* b) { return a->MenuPosition() < b->MenuPosition(); });
        bool first = true;
        for (TCaptionButton* button : buttons)
            if (QAction* item = button->MenuItem()) {
                // Only the first item gets a separator before it; no separator is added when no
                // button has an item yet.
                if (first)
                    menu->addSeparator();
                first = false;
                // The button's own action is added, not a copy, so it keeps its check mark and its
                // handler; the popup does not take ownership of it.
                menu->addAction(item);
            }
    }
    menu->popup(globalAt);
    // The default command, or else the first entry, is highlighted so that keyboard navigation
    // starts there.
    if (!menu->actions().isEmpty())
        menu->setActiveAction(menu->defaultAction() ? menu->defaultAction() : menu->actions().constFirst());
}

void AddWindowMenuCommand(QWidget* window, int position, std::function<TMenuCommand()> describe)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    QMenu* windowMenu = main ? WindowMenuOf(main) : nullptr;
    // Without a main window or a window menu, the command is not added and nothing reports it.
    if (!windowMenu)
        return;
    // Only this first description decides between a submenu and a plain action; later descriptions
    // cannot change which one it is.
    const TMenuCommand first = describe();
    QAction* action = nullptr;
    QPointer<QMenu> sub;
    if (!first.submenu.empty()) {
        sub = new QMenu(main);
        action = sub->menuAction();
    } else {
        action = new QAction(main);
        // A trigger describes the command again and runs it only if it is still enabled and has a
        // run function.
        QObject::connect(action, &QAction::triggered, main, [describe] {
            if (const TMenuCommand now = describe(); now.run && now.enabled)
                now.run();
        });
    }
    // sub is a QPointer, so a submenu that has been deleted is skipped rather than refilled.
    auto refresh = [action, sub, describe] {
        const TMenuCommand now = describe();
        Describe(action, now);
        if (sub) {
            sub->clear();
            Fill(sub, now.submenu);
        }
    };
    refresh();
    // With the action as the context, the refresh stops once the action is destroyed.
    QObject::connect(windowMenu, &QMenu::aboutToShow, action, refresh);
    windowMenu->setToolTipsVisible(true);
    AddWindowMenuItem(main, action, position);
}

} // namespace huebox
