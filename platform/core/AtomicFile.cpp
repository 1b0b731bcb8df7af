#include "platform/core/AtomicFile.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox {

namespace {

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a replacement of path goes. A symbolic link is followed to the file it names (which need not
// exist yet), so that the user's link stays a link and its target gets the new content; anything
// other than a regular file at the end (a folder, a pipe, a device, a socket) is refused before a
// byte is written, since renaming over it would put a plain file in its place.
std::string ReplacementTarget(const std::string& path)
{
    constexpr int kMaxLinkHops = 40; // as the kernel allows when it resolves a path
    std::string target = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0)
            return target; // nothing there yet; other troubles show when the file is created
        if (S_ISREG(info.st_mode))
            return target;
        if (!S_ISLNK(info.st_mode))
            break;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : PATH_MAX), '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) > link.size())
            break;
        link.resize(static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
    throw EFCreateError(CannotCreateFileMessage(path));
}

// Creates a new, hidden file beside path, readable and writable as the umask allows, and with the
// permission bits of an existing target so that a replacement does not widen or narrow access.
// Failures are reported under shownPath, the name the caller gave.
int CreateTemporaryBeside(const std::string& path, const std::string& shownPath, std::string& temporaryPath)
{
    static std::atomic<unsigned> counter{0};
    const std::string stem = FolderOf(path) + "/." + NameOf(path) + ".tmp" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = stem + std::to_string(counter++);
        const int descriptor = ::open(temporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            struct stat target {};
            if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode))
                (void)::fchmod(descriptor, target.st_mode & 07777);
            return descriptor;
        }
        if (errno != EEXIST && errno != EINTR)
            break;
    }
    temporaryPath.clear();
    throw EFCreateError(CannotCreateFileMessage(shownPath));
}

// After a rename the folder entry itself has to reach the disk too; a failure here does not undo
// the replacement, so it is not reported.
void FlushFolder(const std::string& path)
{
    const int descriptor = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        (void)::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

// --- TAtomicFileStream ---

TAtomicFileStream::TAtomicFileStream(const std::string& path) : path_(path), target_(ReplacementTarget(path))
{
    const int descriptor = CreateTemporaryBeside(target_, path_, temporaryPath_);
    file_ = std::make_unique<TFileStream>(descriptor, temporaryPath_);
}

TAtomicFileStream::~TAtomicFileStream()
{
    if (!committed_)
        Discard();
}

std::int64_t TAtomicFileStream::Read(void* buffer, std::int64_t count)
{
    return file_ ? file_->Read(buffer, count) : 0;
}

std::int64_t TAtomicFileStream::Write(const void* buffer, std::int64_t count)
{
    return file_ ? file_->Write(buffer, count) : 0;
}

std::int64_t TAtomicFileStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    if (!file_)
        throw EWriteError(kStreamWriteError);
    return file_->Seek(offset, origin);
}

void TAtomicFileStream::Commit()
{
    if (committed_ || !file_)
        throw EWriteError(kStreamWriteError);
    try {
        file_->Flush();
        file_->Close();
    } catch (...) {
        Discard();
        throw;
    }
    if (::rename(temporaryPath_.c_str(), target_.c_str()) != 0) {
        Discard();
        throw EFCreateError(CannotCreateFileMessage(path_));
    }
    committed_ = true;
    file_.reset();
    FlushFolder(target_);
}

void TAtomicFileStream::Discard() noexcept
{
    file_.reset();
    if (!temporaryPath_.empty()) {
        ::unlink(temporaryPath_.c_str());
        temporaryPath_.clear();
    }
}

// --- whole files ---

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    TAtomicFileStream file(path);
    file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    file.Commit();
}

TFileStart ReadFileStart(const std::string& path, std::size_t maxBytes, const TEnoughRead& enough)
{
    // Look before opening: a pipe would block the open and a device may never end. The descriptor is
    // checked again, since the path may have changed in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return {TFileStart::NotARegularFile, {}};
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        throw EFOpenError(CannotOpenFileMessage(path));
    TFileStream file(descriptor, path); // closes the descriptor on every way out
    if (::fstat(descriptor, &info) != 0)
        throw EFOpenError(CannotOpenFileMessage(path));
    if (!S_ISREG(info.st_mode))
        return {TFileStart::NotARegularFile, {}};

    // The size is only a hint (files under /proc report 0); read until the end really comes. A
    // reader that needs only the start asks for small pieces.
    TFileStart result{TFileStart::Read, {}};
    const std::size_t expected = static_cast<std::size_t>(info.st_size);
    if (!enough)
        result.bytes.reserve(std::min(expected, maxBytes) + 1);
    std::vector<std::uint8_t> buffer(enough ? 4096 : 65536);
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EReadError(kStreamReadError);
        if (n == 0)
            break;
        const std::size_t from = result.bytes.size();
        result.bytes.insert(result.bytes.end(), buffer.begin(), buffer.begin() + n);
        if (enough && enough(result.bytes, from))
            break;
        if (result.bytes.size() > maxBytes) {
            result.bytes.clear();
            result.outcome = TFileStart::TooLarge;
            break;
        }
    }
    return result;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    TFileStart start = ReadFileStart(path, SIZE_MAX, nullptr);
    if (start.outcome != TFileStart::Read)
        throw EFOpenError(CannotOpenFileMessage(path));
    return std::move(start.bytes);
}

} // namespace huebox
