#pragma once
// File and folder functions on "/"-separated paths. The name part of a path is the text after its
// last "/", the folder part the text up to and including it, the extension part the text from the
// last dot of the name part, dot included.

#include <string>

namespace huebox {

bool FileExists(const std::string& path);       // a file (not a folder) exists at path
bool DirectoryExists(const std::string& path);  // a folder exists at path
bool CreateDir(const std::string& path);        // creates one folder; false when it could not
bool DeleteFile(const std::string& path);       // false when nothing was deleted

std::string ExtractFileName(const std::string& path);
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileExt(const std::string& path);
// The path with its extension part replaced by `extension` (which carries its dot).
std::string ChangeFileExt(const std::string& path, const std::string& extension);

} // namespace huebox

namespace huebox {
// The full path of the running program file.
std::string ProgramFilePath();
} // namespace huebox
