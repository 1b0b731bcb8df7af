#pragma once
// Where the program's files are, found once at start-up and handed to the main window, which hands
// on what its parts need. Nothing of it is kept in globals, so that a window built without it fails
// at once rather than writing beside the program.

#include <string>
#include <vector>

namespace huebox {

struct TProgramFolders {
    // The data folder ("<documents>/lkw/Huebox/"): the recent colours and the window placement.
    std::string data;
    // Where the palette image may be written, tried in this order: the data folder, then a folder
    // of the program's own under $XDG_RUNTIME_DIR and under the cache folder; never the program's.
    std::vector<std::string> palette;
    // The branding files that may be read, in order; the last of them that exists is in effect.
    std::vector<std::string> brandingRead;
    // Where the branding dialog saves.
    std::string brandingSave;
};

// The folders for a data folder (ending with "/") and the folder the program file is in (ending
// with "/"). A copy whose own folder can be written, outside the system's program folders (/usr/,
// /bin/, /sbin/), is portable: its branding file is only the one beside it. An installed copy reads the one beside it, then /etc/huebox/ed~.dlx, then
// $XDG_CONFIG_HOME/huebox/ed~.dlx, and saves to the last.
TProgramFolders FindProgramFolders(const std::string& dataFolder, const std::string& programFolder);

// Every folder in one place (tests, and a copy that keeps everything together).
TProgramFolders FoldersIn(const std::string& folder);

// The branding file in effect: the last of brandingRead that exists; the save file when none does.
std::string BrandingFileInEffect(const TProgramFolders& folders);

// Removes the temporary files that interrupted saves of the program's files left in the data
// folder, those older than a minute: a save takes far less, so no running copy is writing them.
void RemoveStaleTemporaryFiles(const std::string& dataFolder);

} // namespace huebox
