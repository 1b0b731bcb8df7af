/*
 * Works out where the program reads and writes its files, and clears leftovers of interrupted
 * saves. FindProgramFolders calls a copy portable when its own folder is writable and outside the
 * system folders; otherwise it falls back to the system and user config branding files.
 * BrandingFileInEffect then picks among the branding files that result.
 */
#include "datafolder/ProgramFolders.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Files.h"
#include "platform/desktop/KnownFolders.h"

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox {

namespace {
constexpr const char* kBrandingName = "ed~.dlx";
constexpr const char* kSystemBrandingFile = "/etc/huebox/ed~.dlx";
// The files the program replaces in its data folder.
constexpr const char* kSavedNames[] = {"edLstCol.Dat", "huebox.pos"};
constexpr int kStaleSeconds = 60;

// The system's own program folders hold installed copies, even where this process may write them
// (run as root): no copy there is portable.
bool IsSystemProgramFolder(const std::string& folder)
{
    // A prefix test, so "/usr/local/bin/" also counts as a system folder.
    for (const char* system : {"/usr/", "/bin/", "/sbin/"})
        if (folder.rfind(system, 0) == 0)
            return true;
    return false;
}
} // namespace

TProgramFolders FindProgramFolders(const std::string& dataFolder, const std::string& programFolder)
{
    TProgramFolders folders;
    folders.data = dataFolder;
    folders.palette.push_back(dataFolder);
    if (const std::string runtime = UserRuntimeFolder(); !runtime.empty())
        folders.palette.push_back(runtime + "/huebox/");
    if (const std::string cache = UserCacheFolder(); !cache.empty())
        folders.palette.push_back(cache + "/huebox/");
    const std::string beside = programFolder + kBrandingName;
    folders.brandingRead.push_back(beside);
    // Portable: brandingRead holds only the file beside the program, and saves go there too.
    if (!IsSystemProgramFolder(programFolder) && ::access(programFolder.c_str(), W_OK) == 0) {
        folders.brandingSave = beside;
        return folders;
    }
    folders.brandingRead.push_back(kSystemBrandingFile);
    // Without a config folder, brandingSave stays empty.
    if (const std::string config = UserConfigFolder(); !config.empty()) {
        folders.brandingRead.push_back(config + "/huebox/" + kBrandingName);
        folders.brandingSave = folders.brandingRead.back();
    }
    return folders;
}

TProgramFolders FoldersIn(const std::string& folder)
{
    return {folder, {folder}, {folder + kBrandingName}, folder + kBrandingName};
}

std::string BrandingFileInEffect(const TProgramFolders& folders)
{
    // Walking backwards makes the last existing file win, so a user's config file overrides /etc
    // and the copy beside the program.
    for (auto file = folders.brandingRead.rbegin(); file != folders.brandingRead.rend(); ++file)
        if (FileExists(*file))
            return *file;
    // Can be empty for an installed copy with no config folder.
    return folders.brandingSave;
}

void RemoveStaleTemporaryFiles(const std::string& dataFolder)
{
    DIR* folder = ::opendir(dataFolder.c_str());
    if (!folder)
        return;
    // Names are resolved relative to the open folder, so fstatat and unlinkat act on the entry
    // just read.
    const int descriptor = ::dirfd(folder);
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        bool ours = false;
        for (const char* saved : kSavedNames)
            ours = ours || IsTemporaryNameFor(name, saved);
        struct stat info {};
        // Without following symlinks, a link named like a temporary file is skipped rather than
        // judged by its target.
        if (!ours || ::fstatat(descriptor, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
            continue;
        // Strictly older: a file modified 61 seconds ago goes, one at 60 stays; a failed unlink is
        // ignored.
        if (now - info.st_mtime > kStaleSeconds)
            (void)::unlinkat(descriptor, name.c_str(), 0);
    }
    ::closedir(folder);
}

} // namespace huebox
