#include "platform/core/AtomicFile.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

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

// Extended attributes, among them the access control list (system.posix_acl_access), go with the
// content. Names the file system or this process cannot set are left out.
void CopyExtendedAttributes(const std::string& from, int to)
{
    const ssize_t listSize = ::listxattr(from.c_str(), nullptr, 0);
    if (listSize <= 0)
        return;
    std::vector<char> names(static_cast<std::size_t>(listSize));
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    if (got <= 0)
        return;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::char_traits<char>::length(name) + 1;
        const ssize_t valueSize = ::getxattr(from.c_str(), name, nullptr, 0);
        if (valueSize < 0)
            continue;
        std::vector<char> value(static_cast<std::size_t>(valueSize));
        if (::getxattr(from.c_str(), name, value.data(), value.size()) == valueSize)
            (void)::fsetxattr(to, name, value.data(), value.size(), 0);
    }
}

// The new file takes over what the old one had beyond its bytes: its owner and group where this
// process may set them (root may; a user may pass the file to another group of theirs), its
// permission bits and its extended attributes. A group that could not be kept does not get the
// old group's write access. A new file is readable by others as the umask allows, never writable by
// them.
void TakeOverAttributes(const std::string& target, int descriptor)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode))
        return; // a new file: made 0644 less the umask
    if (::fchown(descriptor, old.st_uid, old.st_gid) != 0)
        (void)::fchown(descriptor, static_cast<uid_t>(-1), old.st_gid);
    struct stat now {};
    mode_t mode = old.st_mode & 07777;
    if (::fstat(descriptor, &now) == 0 && now.st_gid != old.st_gid)
        mode &= ~static_cast<mode_t>(S_IWGRP);
    (void)::fchmod(descriptor, mode);
    CopyExtendedAttributes(target, descriptor);
}

// The name of a replacement's temporary file: hidden, beside the target, the process and a count in
// it, so that start-up can tell leftovers of its own. A name too long for the file system keeps only
// the marks.
std::string TemporaryName(const std::string& name, unsigned count)
{
    const std::string marks = ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(count);
    const std::string full = "." + name + marks;
    return full.size() <= NAME_MAX ? full : marks;
}

} // namespace

bool IsTemporaryNameFor(const std::string& entry, const std::string& name)
{
    std::string rest;
    if (entry.starts_with("." + name + ".tmp"))
        rest = entry.substr(name.size() + 5);
    else if (entry.starts_with(".tmp"))
        rest = entry.substr(4);
    else
        return false;
    const auto dash = rest.find('-');
    auto digits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// --- TAtomicFileStream ---

// The temporary file and the rename work relative to the folder, so that a folder path near the
// system's limit on path length still takes a temporary name longer than the target's.
TAtomicFileStream::TAtomicFileStream(const std::string& path) : path_(path), target_(ReplacementTarget(path))
{
    struct stat old {};
    // A file its owner has made read-only is not the program's to replace, even for root.
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode) && !(old.st_mode & S_IWUSR))
        throw EFCreateError(CannotCreateFileMessage(path_));
    const bool replacing = ::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    folder_ = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        throw EFCreateError(CannotCreateFileMessage(path_));
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName_ = TemporaryName(NameOf(target_), counter++);
        // Private until it has the old file's owner and mode; a new file gets 0644 less the umask.
        const int descriptor = ::openat(folder_, temporaryName_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                        replacing ? 0600 : 0644);
        if (descriptor >= 0) {
            file_ = std::make_unique<TFileStream>(descriptor, path_);
            TakeOverAttributes(target_, descriptor);
            return;
        }
        if (errno != EEXIST && errno != EINTR)
            break;
    }
    temporaryName_.clear();
    ::close(folder_);
    folder_ = -1;
    throw EFCreateError(CannotCreateFileMessage(path_));
}

TAtomicFileStream::~TAtomicFileStream()
{
    if (!committed_)
        Discard();
    if (folder_ >= 0)
        ::close(folder_);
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

std::string TAtomicFileStream::WriteErrorMessage() const
{
    return StreamWriteErrorMessage(path_, file_ ? file_->LastError() : 0);
}

std::string TAtomicFileStream::TemporaryPath() const
{
    return temporaryName_.empty() ? std::string() : FolderOf(target_) + "/" + temporaryName_;
}

void TAtomicFileStream::Commit()
{
    if (committed_ || !file_)
        throw EWriteError(kStreamWriteError);
    try {
        file_->Flush();
        file_->Close();
    } catch (const EWriteError&) {
        const std::string message = WriteErrorMessage();
        Discard();
        throw EWriteError(message);
    }
    if (::renameat(folder_, temporaryName_.c_str(), folder_, NameOf(target_).c_str()) != 0) {
        Discard();
        throw EFCreateError(CannotCreateFileMessage(path_));
    }
    committed_ = true;
    file_.reset();
    // The folder entry itself has to reach the disk too; a failure here does not undo the
    // replacement, so it is not reported.
    (void)::fsync(folder_);
}

void TAtomicFileStream::Discard() noexcept
{
    file_.reset();
    if (!temporaryName_.empty() && folder_ >= 0) {
        ::unlinkat(folder_, temporaryName_.c_str(), 0);
        temporaryName_.clear();
    }
}

// --- whole files ---

void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    TAtomicFileStream file(path);
    try {
        file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    } catch (const EWriteError&) {
        throw EWriteError(file.WriteErrorMessage());
    }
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
