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

// What identifies one version of a file without reading it: a replacement (a new file renamed over
// the old one) or a write in place changes it. A missing file has the stamp {}.
struct TFileStamp {
    unsigned long long device = 0, inode = 0;
    long long size = -1, modifiedSeconds = 0, modifiedNanoseconds = 0, changedSeconds = 0, changedNanoseconds = 0;
    bool operator==(const TFileStamp&) const = default;
};
TFileStamp FileStamp(const std::string& path);

// Why the file at path cannot be opened for reading, in the system's words ("Permission denied");
// empty when it can.
std::string ReadProblem(const std::string& path);
} // namespace huebox
