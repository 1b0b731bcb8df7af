#pragma once
// What the main window does with colours from outside the chart, and with other ways of writing
// them: a pasted colour or one picked off the screen takes the chart's keyboard cursor to the
// nearest web-safe colour (by CIEDE2000), with a note of both and their difference; the context
// menus of the chart and the recent row, and the window's menu, copy a colour as #RRGGBB, #RGB,
// rgb(), hsl() or its CSS name; each cell's tooltip and description give its contrast with white
// and black text.

#include <memory>
#include <string>

namespace huebox {

class TColorSelectorForm;
class THTMLViewer;
class THotSpotCommands;
struct TMenuCommand;
struct TRgb;

class TColourCommands {
public:
    explicit TColourCommands(TColorSelectorForm& form);
    ~TColourCommands();
    TColourCommands(const TColourCommands&) = delete;
    TColourCommands& operator=(const TColourCommands&) = delete;

    // The clipboard's text, as Ctrl+V gives it; `from` shows the note when it is no colour.
    void Paste(const std::string& text, THotSpotCommands& from);
    // Starts a pick from the screen (P); nothing when the desktop allows none or one runs.
    void PickFromScreen();

private:
    void GoToNearest(TRgb colour, THotSpotCommands& noteIfLost);
    TMenuCommand CopyAs(const std::string& code, THTMLViewer* clickedIn);
    TMenuCommand PickCommand();

    TColorSelectorForm& form_;
    THotSpotCommands* chart_;
    THotSpotCommands* recent_;
    bool picking_ = false;
    // Gone with these commands: a pick still running, or the window's menu, then does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace huebox
