#include "tests/support/MainWindow.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "platform/Application.h"

namespace huebox::test {

TColorSelectorForm* OpenMainWindow()
{
    auto* form = Application->CreateForm<TColorSelectorForm>();
    ColorSelectorForm = form;
    return form;
}

} // namespace huebox::test
