/*
 * Thin wrappers over the POSIX calls stat, mkdir, unlink, readlink and open, plus pure string
 * splitting of "/"-separated paths. The splitting functions share one rule: the last "/" ends the
 * folder part, ExtractFileExt looks for a dot only inside the name part, and ChangeFileExt cuts
 * that extension off by its length.
 */
#include "platform/core/Files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox {

bool FileExists(const std::string& path)
{
    struct stat info {};
    // An empty path is refused before stat is called, and any stat failure counts as "not there".
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDir(const std::string& path) { return ::mkdir(path.c_str(), 0777) == 0; }

bool DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string ExtractFileName(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ExtractFilePath(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    const std::string name = ExtractFileName(path);
    const auto dot = name.rfind('.');
    // Example: "a.b/c" has the name "c" and so no extension; "x.tar.gz" gives ".gz".
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string ChangeFileExt(const std::string& path, const std::string& extension)
{
    const std::string ext = ExtractFileExt(path);
    // Example: "/d/p.ini" with ".bak" drops the 4 characters of ".ini" and gives "/d/p.bak"; a
    // path without an extension simply gets `extension` appended.
    return path.substr(0, path.size() - ext.size()) + extension;
}

} // namespace huebox

namespace huebox {
std::string ProgramFilePath()
{
    char buffer[4096];
    // readlink writes no terminating zero, so the string is built from the returned length; a
    // failure (-1) or a zero length gives an empty path.
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string();
}

TFileStamp FileStamp(const std::string& path)
{
    struct stat info {};
    // The default stamp has size -1, which no existing file reports, so a missing file compares
    // unequal to the stamp of any present one.
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
            static_cast<long long>(info.st_size),  static_cast<long long>(info.st_mtim.tv_sec),
            static_cast<long long>(info.st_mtim.tv_nsec), static_cast<long long>(info.st_ctim.tv_sec),
            static_cast<long long>(info.st_ctim.tv_nsec)};
}

std::string ReadProblem(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; nothing is read, and
    // the descriptor is closed at once.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return std::strerror(errno);
    ::close(descriptor);
    return {};
}
} // namespace huebox
