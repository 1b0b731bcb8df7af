#pragma once
// Menus of commands the program describes in plain terms: a pop-up menu at a point, and commands
// added to the window's menu (the one a right click on the menu bar opens), described afresh each
// time that menu opens so that captions can name what a command would do now.

#include "platform/forms/MenuCommand.h"

#include <functional>

class QPoint;
class QWidget;

namespace huebox {

// Opens the commands as a pop-up menu at a point of the screen and returns at once; the menu
// deletes itself once closed. With `withWindowMenu`, the window menu's own items follow (rolling up,
// staying on top), so the keyboard reaches them from here too.
void PopupCommands(QWidget* owner, const TMenuCommands& commands, const QPoint& globalAt, bool withWindowMenu);

// Adds one command to the window's menu of `window` (a main window with caption buttons), at
// `position` among the caption buttons' items. `describe` is asked each time the menu opens; the
// command keeps a submenu when its first description has one.
void AddWindowMenuCommand(QWidget* window, int position, std::function<TMenuCommand()> describe);

} // namespace huebox
