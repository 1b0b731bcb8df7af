#pragma once
// The About box: product name and icon, the version read from the program file's version record,
// the program file's date, the maker's notice and telephone, and four links to the maker's pages.
// Continue, Escape or any typed character closes it.

#include "platform/forms/Form.h"

#include <string>

namespace huebox {

class TButton;
class TDataLabel;
class TGradPanel;
class TImage;
class TLabel;
class TPanel;
class TURLlabel;

class TAboutBox : public TForm {
    Q_OBJECT
public:
    TAboutBox();

    TGradPanel* GradPanel1 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* ProgramIcon = nullptr;
    TLabel* ProductName = nullptr;
    TLabel* lblBit = nullptr;
    TLabel* lblRegisteredUserName = nullptr;
    TLabel* lblverinfo = nullptr;
    TDataLabel* DataLabel1 = nullptr;
    TLabel* lblNotice = nullptr;
    TLabel* lblTelephone = nullptr;
    TURLlabel* URLlabel4 = nullptr;
    TURLlabel* URLlabel1 = nullptr;
    TURLlabel* URLlabel3 = nullptr;
    TURLlabel* urllblLink = nullptr;
    TLabel* Label1 = nullptr;
    TButton* ButContinue = nullptr;

    // Event handlers, bound by name in the window description.
    void FormCreate(QObject* Sender);
    void FormKeyPress(QObject* Sender, char& Key);
    void ButContinueClick(QObject* Sender);

protected:
    void DeclareHandlers(THandlerTable& handlers) override;
    void BindFields() override;
};

// The box on screen while the About command runs it.
extern TAboutBox* AboutBox;

// "version: A.B.C" from the version record of the program file; the fourth number is never shown.
std::string VersionText(const std::string& programFile);

} // namespace huebox
