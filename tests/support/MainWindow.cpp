/*
 * Creates the main window through the application and stores it in ColorSelectorForm before
 * handing it back.
 */
#include "tests/support/MainWindow.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "platform/Application.h"

namespace huebox::test {

TColorSelectorForm* OpenMainWindow(const TProgramFolders& folders)
{
    auto* form = Application->CreateForm<TColorSelectorForm>(folders);
    ColorSelectorForm = form;
    return form;
}

} // namespace huebox::test
