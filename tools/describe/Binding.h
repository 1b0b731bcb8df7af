#pragma once
// The typed binding of a window, written from its description the way Qt's uic writes a Ui:: struct:
// a struct huebox::ui::<Class> with one typed field per control and component the description
// names, and Bind(), which finds them in the window and connects every event the description
// assigns to the window's handler through a member-function pointer. The window class derives from
// the struct and calls Bind() from TForm::BindDescription(), so a handler the class lacks, or whose
// parameters do not fit the event, is a compile error on the line that names the handler.

#include "platform/forms/Description.h"

#include <string>

namespace huebox {

struct TBindingFiles {
    std::string header; // bindings/<Class>.h
    std::string source; // bindings/<Class>.cpp
};

// `source` names the description in the generated comments; `windowHeader` is the include path of
// the header that declares the window class. The classes the description names must be registered
// (TClassRegistry). Raises Exception for a class that is not, or a name that is no C++ identifier.
TBindingFiles WriteBinding(const TDescObject& description, const std::string& source, const std::string& windowHeader);

} // namespace huebox
