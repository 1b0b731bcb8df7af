#include "About/AboutBox.h"

#include "About/VersionInfo.h"
#include "platform/controls/Button.h"
#include "platform/controls/DataLabel.h"
#include "platform/controls/GradPanel.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"

namespace huebox {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox() = default;

void TAboutBox::DeclareHandlers(THandlerTable& handlers)
{
    handlers.Add("FormCreate", this, &TAboutBox::FormCreate);
    handlers.Add("FormKeyPress", this, &TAboutBox::FormKeyPress);
    handlers.Add("ButContinueClick", this, &TAboutBox::ButContinueClick);
}

void TAboutBox::BindFields()
{
    GradPanel1 = Field<TGradPanel>("GradPanel1");
    Panel1 = Field<TPanel>("Panel1");
    ProgramIcon = Field<TImage>("ProgramIcon");
    ProductName = Field<TLabel>("ProductName");
    lblBit = Field<TLabel>("lblBit");
    lblRegisteredUserName = Field<TLabel>("lblRegisteredUserName");
    lblverinfo = Field<TLabel>("lblverinfo");
    DataLabel1 = Field<TDataLabel>("DataLabel1");
    lblNotice = Field<TLabel>("lblNotice");
    lblTelephone = Field<TLabel>("lblTelephone");
    URLlabel4 = Field<TURLlabel>("URLlabel4");
    URLlabel1 = Field<TURLlabel>("URLlabel1");
    URLlabel3 = Field<TURLlabel>("URLlabel3");
    urllblLink = Field<TURLlabel>("urllblLink");
    Label1 = Field<TLabel>("Label1");
    ButContinue = Field<TButton>("ButContinue");
}

std::string VersionText(const std::string& programFile)
{
    // Each function reads the record afresh, so the file is read twice.
    return "version: " + GetVersionMajorMinor(programFile) + "." + GetVersionRelease(programFile);
}

void TAboutBox::FormCreate(QObject*) { lblverinfo->SetCaption(VersionText(ProgramFilePath())); }

// Key preview hands every typed character here first: any of them closes the box.
void TAboutBox::FormKeyPress(QObject*, char&) { Close(); }

// The box on screen is the one the About command keeps in AboutBox; a box shown some other way
// closes itself.
void TAboutBox::ButContinueClick(QObject*) { (AboutBox ? AboutBox : this)->Close(); }

} // namespace huebox
