#pragma once
// The plain message box of the program's short validation messages: the text and an OK button,
// no icon, captioned with the application's title. It returns once the box has been closed.

#include <functional>
#include <string>

namespace huebox {

void ShowMessage(const std::string& text);

// The program's title, named after its file: it captions the message box and the error box.
std::string ProgramTitle();

// Tests replace the box to see the messages; an empty function restores the real box.
void SetMessagePresenter(std::function<void(const std::string& text)> presenter);

} // namespace huebox
