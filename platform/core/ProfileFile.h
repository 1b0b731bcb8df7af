#pragma once
// Profile (INI) files: the Windows profile-file functions the window placement is saved and
// restored through, and the small TIniFile class on top of them. How the text is read and edited
// is in ProfileText.h.
//
// Files:
//  - A bare file name (no "/") means a file in one fixed folder, $XDG_CONFIG_HOME/huebox/ (else
//    $HOME/.config/huebox/), never the current folder; that folder is created on the first
//    write. Any other path is taken as it is, and its folder is never created.
//  - Every call reads the file afresh; a write replaces it whole (new file, then rename), so a
//    failed write leaves the old file as it was.
//  - Reads give the default for a missing key, and for a file that is missing, unreadable, not a
//    regular file, larger than 1 MiB and 64 KiB (the room a save may add to a file of 1 MiB), or
//    holding a zero byte.
//  - A write fails (false, or EIniFileException from TIniFile) when the folder is missing or not
//    writable, when a folder or other non-file stands at the path, and when the existing file
//    cannot be read or is not a profile text (too large, zero bytes): that file is left alone
//    rather than replaced by one holding only the new key. A write never makes a file larger than
//    a reader takes.

#include "platform/core/ProfileText.h"

#include <optional>
#include <string>
#include <utility>

namespace huebox {

// The folder bare file names resolve to, ending with "/"; empty when neither $XDG_CONFIG_HOME
// (absolute) nor $HOME is set.
std::string ProfileFolder();

// The path a file name given to the functions below stands for; empty when it cannot be resolved.
std::string ResolveProfilePath(const std::string& fileName);

// The value of key in section, trimmed and unquoted; defaultValue when there is none.
std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName);

// The value read as an integer the way Windows does: leading blanks, an optional sign, then the
// digits up to the first non-digit ("12abc" is 12, "abc" is 0, wrapping past 32 bits).
// defaultValue when the key is missing or its value is empty.
int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName);

// Sets key in section to value; false when the file could not be written (see above) or the names
// or value cannot be stored in a profile file.
bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& fileName);

class TIniFile {
public:
    explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // The name as given; the file it stands for is ResolveProfilePath(FileName()).
    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue) const;
    // The value when it is a whole decimal integer in range (after trimming: optional sign, digits,
    // nothing else), otherwise defaultValue.
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const;

    // Both raise EIniFileException("Unable to write to <full path>") when the write fails.
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int value);

private:
    std::string fileName_;
};

// A profile file read once, when the object is made: reads answer from that copy, writes change the
// copy, and UpdateFile() writes all the changes in one replace of the file, so that a failure or a
// crash leaves either every key old or every key new. Made just before a save, it holds whatever the
// file held at that moment, keys of other programs included.
class TMemIniFile {
public:
    explicit TMemIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // As TIniFile's.
    std::string ReadString(const std::string& section, const std::string& ident, const std::string& defaultValue) const;
    int ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const;

    // Change the copy only; a name or value that a profile file cannot hold makes UpdateFile() fail.
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& ident, int value);

    // Writes the copy over the file. Raises EIniFileException("Unable to write to <full path>") when
    // the file could not be read as a profile text in the first place (and so must not be replaced),
    // when a write above was refused, when the text would grow past what a reader takes, or when the
    // replace fails.
    void UpdateFile();

private:
    std::string fileName_;
    std::optional<TProfileText> text_;
    bool writable_ = false;
    bool refused_ = false;
};

} // namespace huebox
