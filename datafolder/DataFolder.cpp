/*
 * Resolves special-folder paths, asking for creation when requested, and creates folder chains.
 * Either throws Exception on failure. ForceFolder recurses to the parent before CreateDir, so
 * folders are made from the root down.
 */
#include "datafolder/DataFolder.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/KnownFolders.h"

namespace huebox {

std::string GetSpecialFolderPath(int folder, bool create)
{
    std::string path;
    if (SHGetFolderPath(create ? folder | CSIDL_FLAG_CREATE : folder, path) != S_FOLDER_OK)
        throw Exception("Could not determine folder path");
    return path;
}

void ForceFolder(const std::string& path)
{
    if (path.empty())
        throw Exception("Unable to create directory");
    std::string folder = path;
    if (folder.back() == '/')
        folder.pop_back();
    // Recursion stops at a short path, an existing folder, or a path that is its own parent.
    if (folder.size() < 3 || DirectoryExists(folder) || ExtractFilePath(folder) == folder)
        return;
    ForceFolder(ExtractFilePath(folder));
    CreateDir(folder);
}

} // namespace huebox
