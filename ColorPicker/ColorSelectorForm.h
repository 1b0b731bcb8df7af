#pragma once
// The main window: the web-safe chart, the colour sample, the recently used colours, the
// promotional link and the maker's link.

#include "bindings/TColorSelectorForm.h"
#include "platform/core/StringList.h"
#include "platform/forms/Form.h"

#include <memory>
#include <string>

namespace huebox {

struct TPromoEntry;

// The controls and components (Viewer, ViewerMRU, FormPlacement1, ...) are the fields of
// ui::TColorSelectorForm, which the build generates from the window's description together with the
// connections of its events to the handlers below.
class TColorSelectorForm : public TForm, public ui::TColorSelectorForm {
    Q_OBJECT
public:
    TColorSelectorForm();

    // Scratch lines from which the sample page and the recent row are built.
    std::unique_ptr<TStringList> PageLines;
    // The recently used colour codes, most recent first.
    std::unique_ptr<TStringList> RecentColors;
    std::string RecentColorsFile;
    std::string BrandingFile;

    // Event handlers, named in the window description.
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
    void BindDescription() override { ui::TColorSelectorForm::Bind(*this); }

private:
    // Puts the code on the clipboard through the hidden edit.
    void CopyToClipboard(const std::string& code);

    // The promotion on show: every hover asks for it again, and it changes a few times a minute.
    const TPromoEntry* promoShown_ = nullptr;
};

// The one main window, while it exists.
extern TColorSelectorForm* ColorSelectorForm;

} // namespace huebox
