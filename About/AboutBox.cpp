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
