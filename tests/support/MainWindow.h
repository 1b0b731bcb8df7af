#pragma once
// The main window as start-up opens it: created from its description and made the one main window.

namespace huebox {
class TColorSelectorForm;
}

namespace huebox::test {

TColorSelectorForm* OpenMainWindow();

} // namespace huebox::test
