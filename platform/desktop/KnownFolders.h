#pragma once
// The user's special folders, found as the XDG rules say: the documents folder, and the folders for
// settings, caches and files that live only while the user is logged in.

#include <optional>
#include <string>

namespace huebox {

constexpr int CSIDL_PERSONAL = 5;         // the user's documents folder
constexpr int CSIDL_FLAG_CREATE = 0x8000; // create the folder when it is missing
constexpr int S_FOLDER_OK = 0;
constexpr int S_FOLDER_MISSING = 1;       // a valid folder id whose folder does not exist
constexpr int E_FOLDER_INVALIDARG = -1;   // an unknown folder id

// Writes the folder's current path, without a trailing "/", into `path`; returns S_FOLDER_OK,
// S_FOLDER_MISSING or E_FOLDER_INVALIDARG. The documents folder is XDG_DOCUMENTS_DIR from the
// environment when that is absolute, else the one user-dirs.dirs names, else $HOME/Documents.
int SHGetFolderPath(int folder, std::string& path);

// The value user-dirs.dirs (its text given) sets for key ("XDG_DOCUMENTS_DIR"), read as the XDG
// rules say: the last line for the key counts; the value is double-quoted, with "\" escaping the next
// byte, and is "$HOME", "$HOME/..." or an absolute path, taken byte for byte (it need not be UTF-8).
// No value when the key is missing, the value is empty or of another form.
std::optional<std::string> UserDirsValue(const std::string& text, const std::string& key, const std::string& home);

// $XDG_CONFIG_HOME, $XDG_CACHE_HOME (absolute, else $HOME/.config and $HOME/.cache) and
// $XDG_RUNTIME_DIR (absolute, else empty), without a trailing "/"; empty when nothing fits.
std::string UserConfigFolder();
std::string UserCacheFolder();
std::string UserRuntimeFolder();

} // namespace huebox
