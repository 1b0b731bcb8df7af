#include "tools/pack/StandardStreams.h"

#include "platform/core/Exceptions.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace huebox {

namespace {

// A duplicate of one of the standard descriptors, so that closing the stream leaves the original
// to the C library.
int Duplicate(int descriptor) { return ::fcntl(descriptor, F_DUPFD_CLOEXEC, 3); }

// A file with no name in the temporary folder: it goes away with its last descriptor, whatever
// ends the program.
int UnnamedTemporaryFile(std::string& folder)
{
    const char* tmpdir = std::getenv("TMPDIR");
    folder = tmpdir && *tmpdir ? tmpdir : "/tmp";
    int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return descriptor;
    // A file system without unnamed files: make a named one and take its name away at once.
    std::string pattern = folder + "/huebox-pack.XXXXXX";
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor >= 0)
        ::unlink(pattern.c_str());
    return descriptor;
}

bool WriteAll(int descriptor, const std::uint8_t* bytes, std::size_t count)
{
    while (count > 0) {
        const ssize_t n = ::write(descriptor, bytes, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        count -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::unique_ptr<TStream> OpenStandardInput()
{
    const int descriptor = Duplicate(STDIN_FILENO);
    if (descriptor < 0)
        throw EFOpenError(CannotOpenFileMessage("standard input"));
    return std::make_unique<TFileStream>(descriptor, "standard input");
}

TStandardOutputSpool::TStandardOutputSpool()
{
    std::string folder;
    const int descriptor = UnnamedTemporaryFile(folder);
    if (descriptor < 0)
        throw EFCreateError(CannotCreateFileMessage(folder + "/(temporary file for standard output)"));
    spool_ = std::make_unique<TFileStream>(descriptor, "standard output");
}

std::int64_t TStandardOutputSpool::Read(void* buffer, std::int64_t count) { return spool_->Read(buffer, count); }

std::int64_t TStandardOutputSpool::Write(const void* buffer, std::int64_t count) { return spool_->Write(buffer, count); }

std::int64_t TStandardOutputSpool::Seek(std::int64_t offset, SeekOrigin origin) { return spool_->Seek(offset, origin); }

void TStandardOutputSpool::Commit()
{
    spool_->SetPosition(0);
    std::array<std::uint8_t, 65536> buffer;
    for (;;) {
        const std::int64_t n = spool_->Read(buffer.data(), static_cast<std::int64_t>(buffer.size()));
        if (n <= 0)
            break;
        if (!WriteAll(STDOUT_FILENO, buffer.data(), static_cast<std::size_t>(n)))
            throw EWriteError(kStreamWriteError);
    }
    spool_->Close();
}

} // namespace huebox
