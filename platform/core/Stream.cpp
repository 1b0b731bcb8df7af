/*
 * Stream.cpp builds position, size, exact reads and writes, and block copies on top of the three
 * virtual calls Read, Write and Seek, so each stream type only supplies those. TMemoryStream keeps
 * its bytes in a vector with a separate position that may lie past the end. TFileStream passes the
 * calls to a POSIX descriptor, retries calls cut short by signals, and keeps the errno of failed
 * writes, flushes and closes in lastError_. Failures surface as the exception types from
 * Exceptions.h.
 */
#include "platform/core/Stream.h"

#include "platform/core/Exceptions.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox {

namespace {

// The one message every failed seek raises, in memory and file streams alike.
constexpr const char* kStreamSeekError = "Stream seek error";

} // namespace

std::int64_t TStream::Position() { return Seek(0, SeekOrigin::Current); }

void TStream::SetPosition(std::int64_t position) { Seek(position, SeekOrigin::Beginning); }

std::int64_t TStream::Size()
{
    // Size moves to the end and back, so it costs two extra seeks and leaves the position
    // unchanged: at position 10 of 100 bytes it returns 100 and the position is 10 again.
    const std::int64_t position = Seek(0, SeekOrigin::Current);
    const std::int64_t size = Seek(0, SeekOrigin::End);
    Seek(position, SeekOrigin::Beginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, std::int64_t count)
{
    // A negative count always fails; a count of 0 succeeds without calling Read. On a short read,
    // the bytes already read stay consumed.
    if (count < 0 || (count > 0 && Read(buffer, count) != count))
        throw EReadError(kStreamReadError);
}

void TStream::WriteBuffer(const void* buffer, std::int64_t count)
{
    // Same rules as ReadBuffer: negative fails, zero writes nothing, fewer bytes than count
    // throws.
    if (count < 0 || (count > 0 && Write(buffer, count) != count))
        throw EWriteError(kStreamWriteError);
}

std::int64_t TStream::CopyFrom(TStream& source, std::int64_t count)
{
    // A negative count is rejected before any byte moves.
    if (count < 0)
        throw EReadError(kStreamReadError);
    // The copy goes through a 64 KiB stack buffer in pieces: a count of 150000 moves 65536, 65536,
    // then 18928 bytes.
    std::array<std::uint8_t, 65536> buffer;
    for (std::int64_t left = count; left > 0;) {
        const std::int64_t piece = std::min<std::int64_t>(left, buffer.size());
        // A source that runs short throws here after earlier pieces were written, so this stream
        // can hold part of the copy.
        source.ReadBuffer(buffer.data(), piece);
        WriteBuffer(buffer.data(), piece);
        left -= piece;
    }
    return count;
}

// --- TMemoryStream ---

TMemoryStream::TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

TMemoryStream::TMemoryStream(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

std::int64_t TMemoryStream::Read(void* buffer, std::int64_t count)
{
    const auto size = static_cast<std::int64_t>(bytes_.size());
    // A position at or past the end, which Seek allows, reads nothing.
    if (count <= 0 || position_ >= size)
        return 0;
    // Only what is left is copied: 10 bytes at position 7 with count 5 gives n = 3.
    const std::int64_t n = std::min(count, size - position_);
    std::memcpy(buffer, bytes_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    return n;
}

std::int64_t TMemoryStream::Write(const void* buffer, std::int64_t count)
{
    if (count <= 0)
        return 0;
    const auto end = static_cast<std::size_t>(position_ + count);
    // resize fills new bytes with zeros, which is what makes a gap left by seeking past the end
    // read as zeros.
    if (end > bytes_.size())
        bytes_.resize(end);
    std::memcpy(bytes_.data() + position_, buffer, static_cast<std::size_t>(count));
    position_ += count;
    return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    std::int64_t base = 0;
    switch (origin) {
    case SeekOrigin::Beginning: base = 0; break;
    case SeekOrigin::Current: base = position_; break;
    case SeekOrigin::End: base = static_cast<std::int64_t>(bytes_.size()); break;
    }
    // Only a result before the start or one that overflows int64 is rejected; a position past the
    // end is allowed.
    if ((offset < 0 && base + offset < 0) ||
        (offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset))
        throw EStreamError(kStreamSeekError);
    position_ = base + offset;
    return position_;
}

void TMemoryStream::Clear()
{
    bytes_.clear();
    position_ = 0;
}

// --- TFileStream ---

TFileStream::TFileStream(const std::string& path, FileMode mode) : path_(path)
{
    switch (mode) {
    case FileMode::Create:
        // O_CLOEXEC keeps the descriptor out of programs started by exec; the 0666 mode is further
        // narrowed by the process umask.
        descriptor_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (descriptor_ < 0)
            throw EFCreateError(CannotCreateFileMessage(path));
        return;
    case FileMode::OpenRead:
    case FileMode::OpenWrite: {
        const int flags = mode == FileMode::OpenRead ? O_RDONLY : O_WRONLY;
        descriptor_ = ::open(path.c_str(), flags | O_CLOEXEC);
        struct stat info {};
        // Opening a folder read-only succeeds on POSIX, so fstat checks what was opened; a failing
        // fstat counts as a failed open too.
        if (descriptor_ >= 0 && (::fstat(descriptor_, &info) != 0 || S_ISDIR(info.st_mode))) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
        if (descriptor_ < 0)
            throw EFOpenError(CannotOpenFileMessage(path));
        return;
    }
    }
}

TFileStream::TFileStream(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}

TFileStream::~TFileStream()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::int64_t TFileStream::Read(void* buffer, std::int64_t count)
{
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    std::int64_t done = 0;
    // The loop joins short transfers into one result and retries EINTR. End of file (0) or an
    // error ends it with what was read so far; a closed stream returns 0.
    while (descriptor_ >= 0 && done < count) {
        const ssize_t n = ::read(descriptor_, bytes + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Write(const void* buffer, std::int64_t count)
{
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    std::int64_t done = 0;
    while (descriptor_ >= 0 && done < count) {
        const ssize_t n = ::write(descriptor_, bytes + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 is recorded as ENOSPC, so LastError is never 0 after a
            // stalled write.
            lastError_ = n < 0 ? errno : ENOSPC;
            break;
        }
        done += n;
    }
    return done;
}

std::int64_t TFileStream::Seek(std::int64_t offset, SeekOrigin origin)
{
    int whence = SEEK_SET;
    switch (origin) {
    case SeekOrigin::Beginning: whence = SEEK_SET; break;
    case SeekOrigin::Current: whence = SEEK_CUR; break;
    case SeekOrigin::End: whence = SEEK_END; break;
    }
    // A closed stream fails every seek, like a failing lseek.
    const off_t position = descriptor_ >= 0 ? ::lseek(descriptor_, offset, whence) : -1;
    if (position < 0)
        throw EStreamError(kStreamSeekError);
    return position;
}

void TFileStream::Flush()
{
    if (descriptor_ < 0 || ::fsync(descriptor_) != 0) {
        // A closed stream records EBADF, since there is no errno from fsync to keep.
        lastError_ = descriptor_ < 0 ? EBADF : errno;
        throw EWriteError(kStreamWriteError);
    }
}

void TFileStream::Close()
{
    if (descriptor_ < 0)
        return;
    const int result = ::close(descriptor_);
    // The descriptor is marked closed before the result is checked, so after a failed close the
    // destructor does not close it again.
    descriptor_ = -1;
    if (result != 0) {
        lastError_ = errno;
        throw EWriteError(kStreamWriteError);
    }
}

} // namespace huebox
