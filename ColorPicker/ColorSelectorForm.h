#pragma once
// The main window: the web-safe chart, the colour sample, the recently used colours, the
// promotional link and the maker's link.

#include "platform/core/StringList.h"
#include "platform/forms/Form.h"

#include <memory>
#include <string>

namespace huebox {

class TFormPlacement;
class TStrHolder;
class THTMLViewer;
class TMainMenu;
class TMenuItem;
class TPanel;
class TLabel;
class TCoolLabel;
class TEdit;
class TURLlabel;
class TFileSource;
class TImage;
class TFormTopmost;
class TFormRoller;
class TColourCommands;
struct TPromoEntry;

class TColorSelectorForm : public TForm {
    Q_OBJECT
public:
    TColorSelectorForm();
    ~TColorSelectorForm() override;

    TFormPlacement* FormPlacement1 = nullptr;
    TStrHolder* StrHolder1 = nullptr;
    THTMLViewer* Viewer = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    THTMLViewer* ViewerDisplay = nullptr;
    TLabel* lblColorNum = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    THTMLViewer* ViewerMRU = nullptr;
    TMenuItem* Close1 = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel* Label3 = nullptr;
    TCoolLabel* CoolLabel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TPanel* Panel4 = nullptr;
    TLabel* lblSell = nullptr;
    TURLlabel* urllblLink = nullptr;
    TFileSource* FileSource1 = nullptr;
    TImage* Image1 = nullptr;
    TMenuItem* About1 = nullptr;
    TURLlabel* URLlabel1 = nullptr;
    TFormTopmost* FormTopmost = nullptr;
    TFormRoller* FormRoller1 = nullptr;

    // Scratch lines from which the sample page and the recent row are built.
    std::unique_ptr<TStringList> PageLines;
    // The recently used colour codes, most recent first.
    std::unique_ptr<TStringList> RecentColors;
    std::string RecentColorsFile;
    std::string BrandingFile;
    // Paste, pick from the screen, copy as, contrast (ColourCommands.*).
    std::unique_ptr<TColourCommands> ColourCommands;

    // Event handlers, bound by name in the window description.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void ViewerKeyPress(QObject* Sender, char& Key);
    void Close1Click(QObject* Sender);
    void About1Click(QObject* Sender);
    void Image1Click(QObject* Sender);
    void ViewerHotSpotCovered(QObject* Sender, const std::string& SRC);
    void ViewerHotSpotClick(QObject* Sender, const std::string& SRC, bool& Handled);
    void ViewerMRUHotSpotCovered(QObject* Sender, const std::string& SRC);
    void ViewerMRUHotSpotClick(QObject* Sender, const std::string& SRC, bool& Handled);
    void FormRoller1RollerChanged(QObject* Sender, bool RollUp);

    void LoadRecentColors();
    void ShowRecentColors();
    void AddRecentColor(const std::string& code);
    void ShowColorSample(const std::string& code);
    void LoadBranding();
    void RotatePromoLink();

protected:
    void DeclareHandlers(THandlerTable& handlers) override;
    void BindFields() override;

private:
    friend class TColourCommands;
    // Puts the code on the clipboard through the hidden edit.
    void CopyToClipboard(const std::string& code);

    // The promotion on show: every hover asks for it again, and it changes a few times a minute.
    const TPromoEntry* promoShown_ = nullptr;
};

// The one main window, while it exists.
extern TColorSelectorForm* ColorSelectorForm;

} // namespace huebox
