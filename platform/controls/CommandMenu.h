#pragma once
// Menus of commands the program describes in plain terms: a pop-up menu at a point, and commands
// added to the window's menu (the one a right click on the menu bar opens), described afresh each
// time that menu opens so that captions can name what a command would do now.

#include <functional>
#include <string>
#include <vector>

class QPoint;
class QWidget;

namespace huebox {

struct TMenuCommand {
    std::string caption;        // "&" marks the access key; empty: a separator
    std::function<void()> run;
    bool enabled = true;
    std::string hint;           // shown as the item's tooltip; says why where it is disabled
    bool isDefault = false;     // drawn in bold: what a click or Return does
    std::string shortcut;       // shown beside the caption, e.g. "P"
    std::vector<TMenuCommand> submenu;
};
using TMenuCommands = std::vector<TMenuCommand>;

// Opens the commands as a pop-up menu at a point of the screen and returns at once; the menu
// deletes itself once closed. With `withWindowMenu`, the window menu's own items follow (rolling up,
// staying on top), so the keyboard reaches them from here too.
void PopupCommands(QWidget* owner, const TMenuCommands& commands, const QPoint& globalAt, bool withWindowMenu);

// Adds one command to the window's menu of `window` (a main window with caption buttons), at
// `position` among the caption buttons' items. `describe` is asked each time the menu opens; the
// command keeps a submenu when its first description has one.
void AddWindowMenuCommand(QWidget* window, int position, std::function<TMenuCommand()> describe);

} // namespace huebox
