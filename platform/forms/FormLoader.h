#pragma once
// Builds a window from its description and writes components back into descriptions.

#include "platform/forms/Description.h"
#include "platform/forms/Events.h"

#include <string>

class QObject;

namespace huebox {

// Creates every object of `description` below `root` (the window itself, already constructed) and
// applies the saved values in their order: Qt meta-object properties by name, the common control
// values (place, size, alignment, font, colour, hint, cursor, tab order), the components' extra values
// and event bindings to `handlers` by name. References to other objects (Menu = MainMenu1) are resolved
// once everything exists; then every component's Loaded() runs in creation order.
// Raises EDescriptionError naming `windowName`, the line and the problem.
void LoadDescription(QObject* root, const TDescObject& description, const THandlerTable& handlers,
                     const std::string& windowName);

// Applies the values of `description` to one component that has no window (tools, tests).
void LoadComponent(QObject* component, const TDescObject& description, const std::string& name);

// The description of one non-visual component: its published properties whose "saved when" rule
// holds, in declaration order, then its extra values that have data.
TDescObject DescribeComponent(QObject* component);

} // namespace huebox
