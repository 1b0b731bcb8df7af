#pragma once
// The main window: the web-safe chart, the colour sample, the recently used colours, the
// promotional link and the maker's link.

#include "bindings/TColorSelectorForm.h"
#include "datafolder/ProgramFolders.h"
#include "FileSrc/FileSource.h"
#include "platform/core/Files.h"
#include "platform/core/StringList.h"
#include "platform/forms/Form.h"

#include <memory>
#include <string>

namespace huebox {

class TFileWatcher;
class TColourCommands;
struct TPromoEntry;

// The controls and components (Viewer, ViewerMRU, FormPlacement1, ...) are the fields of
// ui::TColorSelectorForm, which the build generates from the window's description together with the
// connections of its events to the handlers below.
class TColorSelectorForm : public TForm, public ui::TColorSelectorForm, public TFileSourceFolders {
    Q_OBJECT
public:
    // The window works with the folders start-up found; its file source writes the palette image
    // into the first of folders.palette that takes it.
    explicit TColorSelectorForm(TProgramFolders folders);
    ~TColorSelectorForm() override;

    // Scratch lines from which the sample page and the recent row are built.
    std::unique_ptr<TStringList> PageLines;
    // The recently used colour codes, most recent first.
    std::unique_ptr<TStringList> RecentColors;
    std::string RecentColorsFile;
    // False when the list file is there but cannot be read: picks then stay in the row for this run
    // and the user's file is left alone.
    bool RecentColorsKept = true;
    std::string BrandingFile;
    // Paste, pick from the screen, copy as, contrast (ColourCommands.*).
    std::unique_ptr<TColourCommands> ColourCommands;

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
    // Takes the list another copy saved since this one last read or wrote the file; true when the
    // row changed.
    bool TakeOtherCopysColors();
    void ShowColorSample(const std::string& code);
    void LoadBranding();
    void RotatePromoLink();

    const TProgramFolders& Folders() const { return folders_; }
    std::vector<std::string> FileSourceFolders() const override { return folders_.palette; }

protected:
    void BindDescription() override { ui::TColorSelectorForm::Bind(*this); }

private:
    TProgramFolders folders_;

    friend class TColourCommands;

    // Puts the code on the clipboard through the hidden edit.
    void CopyToClipboard(const std::string& code);
    // Reads the list file into `into`; true when it holds a list of twelve colour codes.
    bool ReadRecentColorsFile(TStringList& into) const;
    void WatchRecentColors();

    // The list file as this copy last read or wrote it, and the watch for other copies' saves.
    TFileStamp recentColorsStamp_;
    std::unique_ptr<TFileWatcher> recentColorsWatcher_;

    // The promotion on show: every hover asks for it again, and it changes a few times a minute.
    const TPromoEntry* promoShown_ = nullptr;
};

// The one main window, while it exists.
extern TColorSelectorForm* ColorSelectorForm;

} // namespace huebox
