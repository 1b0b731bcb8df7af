#pragma once
// The About box: product name and icon, the version read from the program file's version record,
// the program file's date, the maker's notice and telephone, and four links to the maker's pages.
// Continue, Escape or any typed character closes it.

#include "bindings/TAboutBox.h"
#include "platform/forms/Form.h"

#include <string>

namespace huebox {

// The controls are the fields of ui::TAboutBox, generated from the box's description.
class TAboutBox : public TForm, public ui::TAboutBox {
    Q_OBJECT
public:
    TAboutBox();

    // Event handlers, named in the window description.
    void FormCreate(QObject* Sender);
    void FormKeyPress(QObject* Sender, char& Key);
    void ButContinueClick(QObject* Sender);

protected:
    void BindDescription() override { ui::TAboutBox::Bind(*this); }
};

// The box on screen while the About command runs it.
extern TAboutBox* AboutBox;

// "version: A.B.C" from the version record of the program file; the fourth number is never shown.
std::string VersionText(const std::string& programFile);

} // namespace huebox
