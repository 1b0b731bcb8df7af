/*
 * Shows the program file's last-modification date as the label's caption. Nothing is read before
 * Loaded; after that, each change of Display and each Refresh call rebuilds the caption.
 */
#include "platform/controls/DataLabel.h"

#include "platform/core/Files.h"

#include <QDateTime>
#include <QFileInfo>

namespace huebox {

void TDataLabel::SetDisplay(TDateDisplay display)
{
    display_ = display;
    if (loaded_)
        Refresh();
}

void TDataLabel::Loaded()
{
    loaded_ = true;
    Refresh();
}

void TDataLabel::Refresh()
{
    // LC_TIME (or LC_ALL, LANG) of the user chooses the month names.
    SetCaption(RevisionCaption(ProgramFilePath(), QLocale::system()));
}

std::string RevisionCaption(const std::string& file, const QLocale& locale)
{
    std::string caption = " Revised: ";
    const QFileInfo info(QString::fromStdString(file));
    // A missing file gives an invalid date, which leaves the caption as the prefix alone.
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (modified.isValid())
        caption += locale.toString(modified.toLocalTime().date(), QStringLiteral(" MMMM d, yyyy ")).toStdString();
    return caption;
}

} // namespace huebox
