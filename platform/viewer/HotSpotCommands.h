#pragma once
// Commands on the hot spots of a THTMLViewer beyond pointing and clicking: pasting (Ctrl+V,
// Shift+Insert), a letter key of the program's choosing, a context menu (right click, or the Menu
// key on the keyboard cursor's hot spot; Shift+F10 keeps opening the window's menu), a tooltip over
// each hot spot, and a short note shown at a hot spot.

#include "platform/forms/MenuCommand.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <string>

namespace huebox {

class THTMLViewer;

class THotSpotCommands : public QObject {
    Q_OBJECT
public:
    explicit THotSpotCommands(THTMLViewer* viewer);

    // The clipboard's text, when Ctrl+V or Shift+Insert is pressed.
    std::function<void(const std::string& text)> OnPaste;
    // `letter` typed without modifiers (either case).
    char Letter = 0;
    std::function<void()> OnLetter;
    // The commands for a hot spot's context menu ("" when the pointer is over no hot spot).
    std::function<TMenuCommands(const std::string& target)> MenuFor;
    // Shows those commands as a pop-up menu at a point of the screen (the window's menu machinery
    // lives above the viewer, so the owner hands it down).
    std::function<void(const TMenuCommands& commands, const QPoint& globalAt)> ShowMenu;
    // The tooltip of a hot spot, and what an assistive tool reads as its description.
    std::function<std::string(const std::string& target)> TipFor;
    std::function<std::string(const std::string& target)> DescriptionFor;

    // Makes the hot spot with this target (letter case aside) the keyboard cursor's, gives the
    // viewer the focus and shows the cursor's ring, as arrow keys would. False when no hot spot has it.
    bool MoveCursorTo(const std::string& target);
    // A short note in a tooltip at the keyboard cursor's hot spot (at the viewer without one).
    void ShowNote(const std::string& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenMenu(const std::string& target, const QPoint& globalAt);
    THTMLViewer* viewer_;
};

// The clipboard's text, or "" when it holds none.
std::string ClipboardText();

} // namespace huebox
