#include "ColorPicker/ColorSelectorForm.h"

#include "ColorPicker/ColourCommands.h"
#include "ColorPicker/PromoLink.h"
#include "datafolder/DataFolder.h"
#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/controls/CaptionButtons.h"
#include "platform/controls/Edit.h"
#include "platform/controls/FormPlacement.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Menu.h"
#include "platform/controls/Panel.h"
#include "platform/controls/StrHolder.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"
#include "platform/viewer/HTMLViewer.h"

namespace huebox {

TColorSelectorForm* ColorSelectorForm = nullptr;

TColorSelectorForm::TColorSelectorForm() = default;
TColorSelectorForm::~TColorSelectorForm() = default;

void TColorSelectorForm::DeclareHandlers(THandlerTable& handlers)
{
    handlers.Add("FormCreate", this, &TColorSelectorForm::FormCreate);
    handlers.Add("FormShow", this, &TColorSelectorForm::FormShow);
    handlers.Add("FormActivate", this, &TColorSelectorForm::FormActivate);
    handlers.Add("FormDestroy", this, &TColorSelectorForm::FormDestroy);
    handlers.Add("ViewerKeyPress", this, &TColorSelectorForm::ViewerKeyPress);
    handlers.Add("Close1Click", this, &TColorSelectorForm::Close1Click);
    handlers.Add("About1Click", this, &TColorSelectorForm::About1Click);
    handlers.Add("Image1Click", this, &TColorSelectorForm::Image1Click);
    handlers.Add("ViewerHotSpotCovered", this, &TColorSelectorForm::ViewerHotSpotCovered);
    handlers.Add("ViewerHotSpotClick", this, &TColorSelectorForm::ViewerHotSpotClick);
    handlers.Add("ViewerMRUHotSpotCovered", this, &TColorSelectorForm::ViewerMRUHotSpotCovered);
    handlers.Add("ViewerMRUHotSpotClick", this, &TColorSelectorForm::ViewerMRUHotSpotClick);
    handlers.Add("FormRoller1RollerChanged", this, &TColorSelectorForm::FormRoller1RollerChanged);
}

void TColorSelectorForm::BindFields()
{
    FormPlacement1 = Field<TFormPlacement>("FormPlacement1");
    StrHolder1 = Field<TStrHolder>("StrHolder1");
    Viewer = Field<THTMLViewer>("Viewer");
    MainMenu1 = Field<TMainMenu>("MainMenu1");
    Panel1 = Field<TPanel>("Panel1");
    Panel2 = Field<TPanel>("Panel2");
    ViewerDisplay = Field<THTMLViewer>("ViewerDisplay");
    lblColorNum = Field<TLabel>("lblColorNum");
    Label1 = Field<TLabel>("Label1");
    Label2 = Field<TLabel>("Label2");
    ViewerMRU = Field<THTMLViewer>("ViewerMRU");
    Close1 = Field<TMenuItem>("Close1");
    Panel3 = Field<TPanel>("Panel3");
    Label3 = Field<TLabel>("Label3");
    CoolLabel1 = Field<TCoolLabel>("CoolLabel1");
    Edit1 = Field<TEdit>("Edit1");
    Panel4 = Field<TPanel>("Panel4");
    lblSell = Field<TLabel>("lblSell");
    urllblLink = Field<TURLlabel>("urllblLink");
    FileSource1 = Field<TFileSource>("FileSource1");
    Image1 = Field<TImage>("Image1");
    About1 = Field<TMenuItem>("About1");
    URLlabel1 = Field<TURLlabel>("URLlabel1");
    FormTopmost = Field<TFormTopmost>("FormTopmost");
    FormRoller1 = Field<TFormRoller>("FormRoller1");
}

void TColorSelectorForm::FormCreate(QObject*)
{
    Viewer->SetBaseFolder(DataFolder);
    RecentColorsFile = DataFolder + "edLstCol.Dat";
    PageLines = std::make_unique<TStringList>();
    RecentColors = std::make_unique<TStringList>();
    LoadRecentColors();
    CenterOnScreen();
    FormPlacement1->SetIniFileName(DataFolder + ChangeFileExt(ExtractFileName(Application->ExeName()), ".pos"));
    LoadBranding();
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
    ColourCommands.reset();
    PageLines.reset();
    RecentColors.reset();
    ColorSelectorForm = nullptr;
}

void TColorSelectorForm::ViewerKeyPress(QObject*, char& Key)
{
    if (Key == 27) {
        Key = 0;
        Close();
    }
}

void TColorSelectorForm::Close1Click(QObject*) { Close(); }

void TColorSelectorForm::FormRoller1RollerChanged(QObject*, bool RollUp) { FormPlacement1->SetActive(!RollUp); }

} // namespace huebox
