#pragma once
// Builds a window from its description and writes components back into descriptions.

#include "platform/forms/Description.h"
#include <functional>
#include <string>

class QObject;

namespace huebox {

// Creates every object of `description` below `root` (the window itself, already constructed) and
// applies the saved values in their order: Qt meta-object properties by name, the common control
// values (place, size, alignment, font, colour, hint, cursor, tab order) and the components' extra
// values; the values listed in IgnoredProperties.h are checked and dropped. Event assignments
// (OnClick = Close1Click) are left to `bind`, the window's binding generated from the same
// description. References to other objects (Menu = MainMenu1) are resolved once everything exists;
// then `bind` runs, then every component's Loaded() in creation order.
// Raises EDescriptionError naming `windowName`, the line and the problem.
void LoadDescription(QObject* root, const TDescObject& description, const std::function<void()>& bind,
                     const std::string& windowName);

// Applies the values of `description` to one component that has no window (tools, tests).
void LoadComponent(QObject* component, const TDescObject& description, const std::string& name);

// The description of one non-visual component: its published properties whose "saved when" rule
// holds, in declaration order, then its extra values that have data.
TDescObject DescribeComponent(QObject* component);

} // namespace huebox
