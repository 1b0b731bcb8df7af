#pragma once
// A label that shows a date of the program file: with Display = dtLongDate, " Revised: " followed by
// the day the program file was last modified, in local time, written " mmmm d, yyyy " (full month
// name of the user's locale, day without a leading zero, four-digit year, the blanks kept). The
// caption is set when the label has been loaded from its description, so each new window reads the
// file's date afresh.

#include "platform/controls/Label.h"

#include <QLocale>
#include <string>

namespace huebox {

class TDataLabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(TDateDisplay Display READ Display WRITE SetDisplay)
public:
    // The program shows only the long date.
    enum TDateDisplay { dtLongDate };
    Q_ENUM(TDateDisplay)

    explicit TDataLabel(QWidget* parent = nullptr) : TLabel(parent) {}

    TDateDisplay Display() const { return display_; }
    void SetDisplay(TDateDisplay display);

    // Reads the program file's date and shows it.
    void Refresh();
    void Loaded() override;

private:
    TDateDisplay display_ = dtLongDate;
    bool loaded_ = false;
};

// The caption for the file's last-modification date under `locale`: " Revised:  March 5, 2002 ".
// A file whose date cannot be read gives " Revised: " alone.
std::string RevisionCaption(const std::string& file, const QLocale& locale);

} // namespace huebox
