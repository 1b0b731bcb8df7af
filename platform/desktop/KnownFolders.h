#pragma once
// The user's special folders. The documents folder is the XDG documents folder.

#include <string>

namespace huebox {

constexpr int CSIDL_PERSONAL = 5;         // the user's documents folder
constexpr int CSIDL_FLAG_CREATE = 0x8000; // create the folder when it is missing
constexpr int S_FOLDER_OK = 0;
constexpr int S_FOLDER_MISSING = 1;       // a valid folder id whose folder does not exist
constexpr int E_FOLDER_INVALIDARG = -1;   // an unknown folder id

// Writes the folder's current path, without a trailing "/", into `path`; returns S_FOLDER_OK,
// S_FOLDER_MISSING or E_FOLDER_INVALIDARG.
int SHGetFolderPath(int folder, std::string& path);

} // namespace huebox
