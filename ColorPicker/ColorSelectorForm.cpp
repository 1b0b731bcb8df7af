/*
 * Sets up and tears down the main window. Creation builds the string lists, loads the recent
 * colours, the window placement and the branding, and then the colour commands, which need the
 * viewers. Showing the window loads the chart, puts white in the sample and draws the recent row.
 * Destruction releases the commands and the recent-colours watch before the lists, then clears the
 * global pointer. Escape in the viewer and the Close command both close the window.
 */
#include "ColorPicker/ColorSelectorForm.h"

#include "ColorPicker/ColourCommands.h"
#include "ColorPicker/PromoLink.h"
#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/controls/CaptionButtons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/FormPlacement.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StrHolder.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/FileWatcher.h"
#include "platform/viewer/HTMLViewer.h"

namespace huebox {

TColorSelectorForm* ColorSelectorForm = nullptr;

TColorSelectorForm::TColorSelectorForm(TProgramFolders folders) : folders_(std::move(folders))
{
    // Both folder settings must be present, because data and palette paths are joined with file
    // names later; an empty one throws here.
    if (folders_.data.empty() || folders_.palette.empty())
        throw Exception("TColorSelectorForm: created without the program's folders");
}
TColorSelectorForm::~TColorSelectorForm() = default;

void TColorSelectorForm::FormCreate(QObject*)
{
    // The page names the palette image "temp.gif": it is read from wherever it was written.
    Viewer->SetBaseFolder(ExtractFilePath(FileSource1->Path()));
    RecentColorsFile = folders_.data + "edLstCol.Dat";
    PageLines = std::make_unique<TStringList>();
    RecentColors = std::make_unique<TStringList>();
    // RecentColors and PageLines must already exist at this point, because loading fills them.
    LoadRecentColors();
    CenterOnScreen();
    // The placement file is named after the executable with ".pos" and kept in the data folder;
    // for example, a program named picker keeps it in picker.pos.
    FormPlacement1->SetIniFileName(folders_.data + ChangeFileExt(ExtractFileName(Application->ExeName()), ".pos"));
    LoadBranding();
    // This is created last because its constructor reads Viewer and ViewerMRU and adds entries to
    // the window's menu.
    ColourCommands = std::make_unique<TColourCommands>(*this);
}

void TColorSelectorForm::FormShow(QObject*)
{
    Viewer->LoadStrings(StrHolder1->Strings());
    ShowColorSample("#FFFFFF");
    ShowRecentColors();
}

void TColorSelectorForm::FormActivate(QObject*) { RotatePromoLink(); }

void TColorSelectorForm::FormDestroy(QObject*)
{
    // The commands go first: their destructor clears the callbacks that capture them, and alive_
    // expires, so pending picks and menu builders no longer reach the form.
    ColourCommands.reset();
    recentColorsWatcher_.reset();
    PageLines.reset();
    RecentColors.reset();
    // The global pointer is cleared so that nothing reaches a destroyed window through it.
    ColorSelectorForm = nullptr;
}

void TColorSelectorForm::ViewerKeyPress(QObject*, char& Key)
{
    // Character 27 is Escape; Key is set to 0 to mark it consumed before the window closes.
    if (Key == 27) {
        Key = 0;
        Close();
    }
}

void TColorSelectorForm::Close1Click(QObject*) { Close(); }

// Placement tracking is active only while the window is unrolled.
void TColorSelectorForm::FormRoller1RollerChanged(QObject*, bool RollUp) { FormPlacement1->SetActive(!RollUp); }

} // namespace huebox
