#pragma once
// The main window as start-up opens it: created from its description and made the one main window.

#include "datafolder/ProgramFolders.h"

namespace huebox {
class TColorSelectorForm;
}

namespace huebox::test {

TColorSelectorForm* OpenMainWindow(const TProgramFolders& folders);

} // namespace huebox::test
