#pragma once
// A command as a menu shows it, in plain terms: what the program offers in pop-up menus and the
// window's menu, without saying how a menu is drawn.

#include <functional>
#include <string>
#include <vector>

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

} // namespace huebox
