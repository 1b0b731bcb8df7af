#pragma once
// Remembers a window's position, size and show state in a profile file between runs.
//
// Once its window's description is loaded, the component puts itself in front of the window's
// show, close-query and destroy handlers:
//  - the first show restores the saved placement (when Active), then the window's own show handler
//    runs;
//  - the close request first asks the window's own close-query handler; when the window agrees and
//    the component is Active, the placement is saved with "Visible" 0;
//  - destruction saves it with "Visible" 1 when Active and no save has succeeded since the restore,
//    then the window's own destroy handler runs.
// Nothing is saved in a run that has not restored. The restore reads the file once; a save writes
// all its keys in one replace of the file. A save that fails ("Unable to write to <path>"; the file
// is then as it was) is shown in the application's error box and does not stop the close.
//
// The file's keys are platform/core/PlacementRecord.h's. The normal rectangle is the window's frame
// of its normal state as platform/desktop/FrameKeeper.h tells it (never a frame the window manager
// gave it maximised or rolled up). The window system here keeps no placement flags and no icon
// positions: "Flags" is always 0, the minimised position always -1,-1 (none), and the maximised
// position is minus the width of the frame's left border and minus the height of its bottom border
// (the sizing border), 0,0 for a window without a frame.
//
// Only what the window system told is saved as such. Where it does not tell where a window is
// (Wayland), the restore gives the window its size only, and a save keeps the left and top (and
// "MinMaxPos") that the file holds, writing the new size from there; a file without them gets no
// "NormPos" and no "MinMaxPos". Where the window manager never tells the widths of the frame's edges,
// a restored frame is saved moved and resized as the window has been since, and without a restored
// frame no "NormPos" is written.

#include "platform/forms/Component.h"
#include "platform/forms/Form.h"

#include <QObject>
#include <QPointer>
#include <string>
#include <string_view>

namespace huebox {

class TFrameKeeper;
namespace placement {
struct StoredPlacement;
}

class TFormPlacement : public QObject, public TComponent, private TFormHook {
    Q_OBJECT
    Q_PROPERTY(QString IniFileName READ iniFileName WRITE setIniFileName)
    Q_PROPERTY(QString IniSection READ iniSection WRITE setIniSection)
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(TPlacementOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool UseRegistry READ UseRegistry WRITE SetUseRegistry)
    Q_PROPERTY(bool PreventResize READ PreventResize WRITE SetPreventResize)
public:
    enum TPlacementOption { fpState = 1, fpPosition = 2 };
    Q_DECLARE_FLAGS(TPlacementOptions, TPlacementOption)
    Q_FLAG(TPlacementOptions)

    explicit TFormPlacement(QObject* owner = nullptr) : QObject(owner) {}

    // The file as set; empty means FileName()'s fallback.
    const std::string& IniFileName() const { return iniFileName_; }
    void SetIniFileName(const std::string& name) { iniFileName_ = name; }
    const std::string& IniSection() const { return iniSection_; }
    void SetIniSection(const std::string& section) { iniSection_ = section; }
    // Off while the window is rolled up: its placement is then neither saved nor restored.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // fpPosition restores the normal rectangle, fpState the show state.
    TPlacementOptions Options() const { return options_; }
    void SetOptions(TPlacementOptions options) { options_ = options; }
    // There is no registry here: the profile file is used either way.
    bool UseRegistry() const { return useRegistry_; }
    void SetUseRegistry(bool use) { useRegistry_ = use; }
    // When set, a restore moves the window but keeps its size.
    bool PreventResize() const { return preventResize_; }
    void SetPreventResize(bool prevent) { preventResize_ = prevent; }

    // The file read and written: IniFileName, or when that was never set the program file's name
    // with ".INI", bare, which the profile functions look for in their fixed folder.
    std::string FileName() const;
    // IniSection, or the window's class name.
    std::string Section() const;

    // Reads the placement back and applies it to the window (see the rules in FormPlacement.cpp).
    void RestoreFormPlacement();
    // Writes the placement ("Visible" 0). Raises EIniFileException at the first key that fails.
    void SaveFormPlacement() { Save(0); }
    // Whether this run has restored, and whether a save has succeeded since.
    bool Restored() const { return restored_; }
    bool SavedSinceRestore() const { return savedSinceRestore_; }

    QString iniFileName() const { return QString::fromStdString(iniFileName_); }
    void setIniFileName(const QString& name) { iniFileName_ = name.toStdString(); }
    QString iniSection() const { return QString::fromStdString(iniSection_); }
    void setIniSection(const QString& section) { iniSection_ = section.toStdString(); }

    // Attaches itself to the owner window, as its hook.
    void Loaded() override;
    bool IsPropertyStored(std::string_view name) const override;

private:
    void FormShowing() override;
    void FormCloseAgreed() override;
    void FormDestroying() override;
    void FormEvent(const QEvent& event) override;
    // Saves, showing a failure in the application's error box instead of raising it.
    void SaveReportingFailure(int visible);
    void Save(int visible);
    void RestorePosition(const placement::StoredPlacement& stored);
    void RestoreState(const placement::StoredPlacement& stored);

    QPointer<TForm> form_;
    TFrameKeeper* keeper_ = nullptr;
    std::string iniFileName_;
    std::string iniSection_;
    bool active_ = true;
    TPlacementOptions options_ = TPlacementOptions(fpState | fpPosition);
    bool useRegistry_ = false;
    bool preventResize_ = false;

    bool shown_ = false;
    bool restored_ = false;
    bool savedSinceRestore_ = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFormPlacement::TPlacementOptions)

} // namespace huebox
