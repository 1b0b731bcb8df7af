/*
 * Finds the user's XDG folders from the environment and $HOME, and the documents folder from
 * XDG_DOCUMENTS_DIR, user-dirs.dirs or $HOME/Documents, in that order. UserDirsValue parses the
 * user-dirs text, which DocumentsFolder reads through UserConfigFolder. SHGetFolderPath then
 * normalises the documents path and, on request, creates it.
 */
#include "platform/desktop/KnownFolders.h"

#include "platform/core/Files.h"
#include "platform/core/StringList.h"

#include <QDir>
#include <QString>
#include <cstdlib>

namespace huebox {

namespace {

// An environment variable that holds an absolute path; the XDG rules ignore anything else.
std::string AbsoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    // A relative or empty value gives an empty string, which callers take as not set.
    return value && *value == '/' ? std::string(value) : std::string();
}

std::string Home()
{
    const char* home = std::getenv("HOME");
    return home ? std::string(home) : std::string();
}

std::string WithoutTrailingSlashes(std::string path)
{
    // Stops at one byte, so "/" and "///" both end as "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// "A/B/../C/" as the file system takes it; bytes that are not UTF-8 stay as they are.
std::string CleanPath(const std::string& path)
{
    std::string out;
    std::size_t start = 0;
    std::vector<std::string> parts;
    // The `<=` bound also reads the empty part after a trailing "/", which is skipped like any
    // empty part.
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // ".." drops the last part kept and is ignored at the root: "/a/b/../c/" gives "/a/c", and
        // "/../x" gives "/x".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    for (const std::string& part : parts)
        out += "/" + part;
    // Nothing kept, as for "/" or "/./..", means the root.
    return out.empty() ? "/" : out;
}

std::string DocumentsFolder()
{
    // XDG_DOCUMENTS_DIR in the environment wins over the user-dirs file. The XDG rules take only
    // absolute paths: a relative one would put the data under whatever the current folder happens
    // to be, so it counts as not set.
    if (std::string fromEnvironment = AbsoluteFromEnvironment("XDG_DOCUMENTS_DIR"); !fromEnvironment.empty())
        return fromEnvironment;
    const std::string home = Home();
    const std::string config = UserConfigFolder();
    if (!config.empty() && FileExists(config + "/user-dirs.dirs")) {
        TStringList file;
        try {
            // LoadFromFile may throw.
            file.LoadFromFile(config + "/user-dirs.dirs");
        } catch (const std::exception&) {
            file.Clear(); // unreadable: as if it were not there
        }
        std::string text;
        // The lines are joined back with "\n" because UserDirsValue works on the whole text.
        for (const std::string& line : file)
            text += line + "\n";
        if (auto value = UserDirsValue(text, "XDG_DOCUMENTS_DIR", home))
            return *value;
    }
    return home.empty() ? std::string() : home + "/Documents";
}

} // namespace

std::optional<std::string> UserDirsValue(const std::string& text, const std::string& key, const std::string& home)
{
    std::optional<std::string> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        // The key must be followed at once by "=": "XDG_DOCUMENTS_DIR_X=..." and
        // "XDG_DOCUMENTS_DIR =..." are both skipped.
        if (!line.starts_with(key) || line.substr(key.size()).find('=') != 0)
            continue;
        line.remove_prefix(key.size() + 1);
        if (line.empty() || line.front() != '"')
            continue;
        std::string value;
        bool closed = false;
        // Starts after the opening quote; a backslash that ends the line is kept as a plain byte.
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        // A value without its closing quote makes the line count as absent, so the previous
        // finding stands.
        if (!closed)
            continue;
        if (value == "$HOME" || value.starts_with("$HOME/")) {
            if (home.empty())
                continue;
            // Drops the five bytes of "$HOME": "$HOME/Docs" with home "/home/u" gives
            // "/home/u/Docs".
            value = home + value.substr(5);
        } else if (!value.starts_with('/')) {
            // Because the last line for the key wins, an invalid later line cancels an earlier
            // valid one.
            found.reset(); // empty or relative: not set
            continue;
        }
        found = value;
    }
    return found;
}

std::string UserConfigFolder()
{
    std::string folder = AbsoluteFromEnvironment("XDG_CONFIG_HOME");
    // $HOME itself is used as it stands, even when it is relative.
    if (folder.empty() && !Home().empty())
        folder = Home() + "/.config";
    return folder.empty() ? folder : WithoutTrailingSlashes(folder);
}

std::string UserCacheFolder()
{
    std::string folder = AbsoluteFromEnvironment("XDG_CACHE_HOME");
    if (folder.empty() && !Home().empty())
        folder = Home() + "/.cache";
    return folder.empty() ? folder : WithoutTrailingSlashes(folder);
}

std::string UserRuntimeFolder()
{
    const std::string folder = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
    return folder.empty() ? folder : WithoutTrailingSlashes(folder);
}

int SHGetFolderPath(int folder, std::string& path)
{
    // The create flag is masked off, so 0x8005 and 5 both name the documents folder; any other id
    // is rejected.
    if ((folder & ~CSIDL_FLAG_CREATE) != CSIDL_PERSONAL)
        return E_FOLDER_INVALIDARG;
    std::string documents = DocumentsFolder();
    // $HOME/Documents can be relative or empty when $HOME is, and such a path is reported as
    // missing.
    if (documents.empty() || documents.front() != '/')
        return S_FOLDER_MISSING;
    documents = CleanPath(documents);
    if (!DirectoryExists(documents)) {
        // mkpath also creates any missing parent folders; without the create flag a missing folder
        // is reported and `path` is left unchanged.
        if (!(folder & CSIDL_FLAG_CREATE) || !QDir().mkpath(QString::fromLocal8Bit(documents.c_str())))
            return S_FOLDER_MISSING;
    }
    path = documents;
    return S_FOLDER_OK;
}

} // namespace huebox
