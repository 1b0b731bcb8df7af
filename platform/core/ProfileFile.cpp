/*
 * Implements the profile functions on top of TProfileText. Every read loads the whole file through
 * LoadProfile, which classifies it as missing, loaded or unusable. Every write loads the file,
 * edits the text and replaces the whole file through ReplaceFile. TIniFile forwards each call to
 * these functions, so it reloads the file on each call. TMemIniFile loads once in its constructor
 * and writes only in UpdateFile. There are two integer readings: GetPrivateProfileInt takes the
 * leading digits, while the ReadInteger of both classes demands that the whole value be an
 * integer.
 */
#include "platform/core/ProfileFile.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ProfileText.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include <sys/stat.h>

namespace huebox {

namespace {

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable gives an empty string, and callers treat an empty value as unset.
    return value ? std::string(value) : std::string();
}

enum class ProfileState {
    Missing,  // nothing at the path: reads give defaults, a write starts a new file
    Loaded,   // a profile text
    Unusable, // something that must not be read or replaced
};

struct LoadedProfile {
    // The default is Unusable, so every early return that decides nothing refuses both reading and
    // writing.
    ProfileState state = ProfileState::Unusable;
    std::optional<TProfileText> text;
};

LoadedProfile LoadProfile(const std::string& path)
{
    LoadedProfile result;
    // An empty path (a name that could not be resolved) stays Unusable, so a write fails rather
    // than creating a file somewhere else.
    if (path.empty())
        return result;
    // Look before opening: a pipe or device must not block or flood the reader.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // Only "no such file" counts as Missing. Any other stat failure leaves the path Unusable,
        // so a write does not replace whatever stands there.
        if (errno == ENOENT)
            result.state = ProfileState::Missing;
        return result;
    }
    // Folders, pipes and devices are Unusable. The size limit is the one Parse applies, checked
    // here before anything is read into memory.
    if (!S_ISREG(info.st_mode) || info.st_size > static_cast<off_t>(kMaxProfileTextSize + kProfileSaveRoom))
        return result;
    try {
        const std::vector<std::uint8_t> bytes = ReadWholeFile(path);
        result.text = TProfileText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const Exception&) {
        return result;
    }
    if (result.text)
        result.state = ProfileState::Loaded;
    return result;
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key, const std::string& fileName)
{
    const LoadedProfile profile = LoadProfile(ResolveProfilePath(fileName));
    if (profile.state != ProfileState::Loaded)
        return std::nullopt;
    // The Loaded state guarantees that text holds a value.
    return profile.text->Value(section, key);
}

// Where a write goes; the folder of a bare file name is made first. A symbolic link is written
// through by ReplaceFile, as for every file the program replaces.
std::optional<std::string> WriteTarget(const std::string& fileName)
{
    std::string path = ResolveProfilePath(fileName);
    if (path.empty())
        return std::nullopt;
    // Only bare names resolve into ProfileFolder, so only then is that folder made. Errors are
    // ignored here; the later replace decides whether the write succeeds.
    if (fileName.find('/') == std::string::npos) {
        std::error_code error;
        std::filesystem::create_directories(ProfileFolder(), error);
    }
    return path;
}

// Windows' reading of a decimal integer: leading blanks, one optional sign, then digits up to the
// first non-digit; arithmetic wraps at 32 bits.
int LeadingInteger(std::string_view text)
{
    std::size_t at = 0;
    // Every byte up to and including space counts as a blank here, control characters included.
    while (at < text.size() && static_cast<unsigned char>(text[at]) <= ' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    std::uint32_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10u + static_cast<std::uint32_t>(text[at] - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

// Delphi's StrToIntDef: the whole text must be a decimal integer that fits.
int WholeIntegerOr(std::string_view text, int defaultValue)
{
    // No blanks are trimmed here, because TProfileText::Value already trims. "+7" gives 7, and
    // "+-3" gives the default.
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-'))
        return defaultValue;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (error != std::errc() || end != text.data() + text.size())
        return defaultValue;
    return value;
}

} // namespace

std::string ProfileFolder()
{
    const std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored, and HOME is used instead.
    if (!configHome.empty() && configHome.front() == '/')
        return configHome + "/huebox/";
    const std::string home = EnvironmentValue("HOME");
    if (!home.empty())
        return home + "/.config/huebox/";
    return {};
}

std::string ResolveProfilePath(const std::string& fileName)
{
    if (fileName.empty())
        return {};
    // Any "/" makes the name a path taken as it is, so a relative one is relative to the current
    // folder.
    if (fileName.find('/') != std::string::npos)
        return fileName;
    const std::string folder = ProfileFolder();
    return folder.empty() ? std::string() : folder + fileName;
}

std::string GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, const std::string& fileName)
{
    return ReadValue(section, key, fileName).value_or(defaultValue);
}

int GetPrivateProfileInt(const std::string& section, const std::string& key, int defaultValue,
                         const std::string& fileName)
{
    const std::optional<std::string> value = ReadValue(section, key, fileName);
    // An empty value gives the default rather than the 0 that LeadingInteger would return.
    if (!value || value->empty())
        return defaultValue;
    return LeadingInteger(*value);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key, const std::string& value,
                               const std::string& fileName)
{
    const std::optional<std::string> path = WriteTarget(fileName);
    if (!path)
        return false;
    LoadedProfile profile = LoadProfile(*path);
    // Whatever is there cannot be read as a profile text, so it is left alone.
    if (profile.state == ProfileState::Unusable)
        return false;
    if (profile.state == ProfileState::Missing)
        profile.text = TProfileText::Parse({});
    if (!profile.text->SetValue(section, key, value))
        return false;
    const std::string bytes = profile.text->Bytes();
    // Refuses to write a file that LoadProfile would later reject as too large.
    if (bytes.size() > kMaxProfileTextSize + kProfileSaveRoom)
        return false;
    try {
        ReplaceFile(*path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const Exception&) {
        return false;
    }
    return true;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& ident,
                                 const std::string& defaultValue) const
{
    return GetPrivateProfileString(section, ident, defaultValue, fileName_);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    const std::optional<std::string> value = ReadValue(section, ident, fileName_);
    // Unlike GetPrivateProfileInt, "12abc" gives the default here.
    return value ? WholeIntegerOr(*value, defaultValue) : defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    // The bool carries no reason. The message names the resolved path, or the name as given when
    // it cannot be resolved.
    if (!WritePrivateProfileString(section, ident, value, fileName_)) {
        const std::string path = ResolveProfilePath(fileName_);
        throw EIniFileException("Unable to write to " + (path.empty() ? fileName_ : path));
    }
}

void TIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    WriteString(section, ident, std::to_string(value));
}

// ---- TMemIniFile ----

TMemIniFile::TMemIniFile(std::string fileName) : fileName_(std::move(fileName))
{
    LoadedProfile profile = LoadProfile(ResolveProfilePath(fileName_));
    // Missing counts as writable, so UpdateFile can create the file.
    writable_ = profile.state != ProfileState::Unusable;
    // Missing and Unusable both start from an empty text, so reads give defaults; for Unusable,
    // writable_ is false, which makes UpdateFile raise.
    if (profile.state == ProfileState::Loaded)
        text_ = std::move(profile.text);
    else
        text_ = TProfileText::Parse({});
}

std::string TMemIniFile::ReadString(const std::string& section, const std::string& ident,
                                    const std::string& defaultValue) const
{
    return text_->Value(section, ident).value_or(defaultValue);
}

int TMemIniFile::ReadInteger(const std::string& section, const std::string& ident, int defaultValue) const
{
    const std::optional<std::string> value = text_->Value(section, ident);
    return value ? WholeIntegerOr(*value, defaultValue) : defaultValue;
}

void TMemIniFile::WriteString(const std::string& section, const std::string& ident, const std::string& value)
{
    // A refusal is never cleared. Later writes still change the copy, but UpdateFile will raise
    // and write nothing.
    if (!text_->SetValue(section, ident, value))
        refused_ = true;
}

void TMemIniFile::WriteInteger(const std::string& section, const std::string& ident, int value)
{
    WriteString(section, ident, std::to_string(value));
}

void TMemIniFile::UpdateFile()
{
    const auto fail = [this] {
        const std::string path = ResolveProfilePath(fileName_);
        throw EIniFileException("Unable to write to " + (path.empty() ? fileName_ : path));
    };
    // fail() always throws, so each later step runs only when every earlier check passed.
    if (!writable_ || refused_)
        fail();
    const std::optional<std::string> path = WriteTarget(fileName_);
    if (!path)
        fail();
    const std::string bytes = text_->Bytes();
    // The same limit as in WritePrivateProfileString: the file never grows past what LoadProfile
    // accepts.
    if (bytes.size() > kMaxProfileTextSize + kProfileSaveRoom)
        fail();
    try {
        ReplaceFile(*path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const Exception&) {
        fail();
    }
}

} // namespace huebox
