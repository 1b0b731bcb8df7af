#include "platform/core/AtomicFile.h"

#include "platform/core/Exceptions.h"

#include <atomic>
#include <cerrno>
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

// Creates a new, hidden file beside path, readable and writable as the umask allows, and with the
// permission bits of an existing target so that a replacement does not widen or narrow access.
int CreateTemporaryBeside(const std::string& path, std::string& temporaryPath)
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
    throw EFCreateError(CannotCreateFileMessage(path));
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

TAtomicFileStream::TAtomicFileStream(const std::string& path) : path_(path)
{
    const int descriptor = CreateTemporaryBeside(path_, temporaryPath_);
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
    if (::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        Discard();
        throw EFCreateError(CannotCreateFileMessage(path_));
    }
    committed_ = true;
    file_.reset();
    FlushFolder(path_);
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

std::vector<std::uint8_t> ReadWholeFile(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        throw EFOpenError(CannotOpenFileMessage(path));
    TFileStream file(descriptor, path); // closes the descriptor on every way out
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode))
        throw EFOpenError(CannotOpenFileMessage(path));

    // The size is only a hint (files under /proc report 0); read until the end really comes.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : 4096);
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EReadError(kStreamReadError);
        if (n == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    return bytes;
}

} // namespace huebox
