#pragma once
// Whole-file reading and replacement. The program's own files are small and are always rewritten
// whole; a replacement goes to a temporary file beside the target and is renamed over it only once
// all of it is on disk, so a failure at any point leaves the old file as it was.

#include "platform/core/Stream.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace huebox {

// Replaces the file at path with bytes. A symbolic link at path is written through: the file it
// names (created if missing) is replaced beside itself and the link stays. Something at path that is
// neither a regular file nor a link to one (a folder, a pipe, a device) is refused: EFCreateError
// ("Cannot create file <path>"), nothing written; so is a file without its owner's write permission
// (made read-only on purpose). The temporary file cannot be created: EFCreateError; writing or
// flushing fails: EWriteError ("Stream write error: <path>: <the system's reason>"); the rename
// fails: EFCreateError. An existing file keeps its owner and group (where the process may set them),
// its permission bits and its extended attributes (access control lists among them); the group
// never gains write access. Every file the program replaces goes through here.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The whole content of the file at path. A missing or unreadable file, or anything that is not a
// regular file (a folder, a pipe, a device), raises EFOpenError ("Cannot open file <path>"); a read
// that fails part-way raises EReadError. A pipe or device is never read, so it cannot block or flood.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Says, after each piece read, whether the bytes so far (new ones from `from` on) decide all the
// reader needs.
using TEnoughRead = std::function<bool(const std::vector<std::uint8_t>& bytes, std::size_t from)>;

struct TFileStart {
    enum Outcome {
        Read,            // bytes holds the file, or its start up to where enough() said so
        NotARegularFile, // a folder, pipe, device or socket: not read at all
        TooLarge,        // more than maxBytes were needed; bytes is empty
    };
    Outcome outcome;
    std::vector<std::uint8_t> bytes;
};

// True when entry (a name in a folder) is a temporary file of a replacement of the file called name
// in that folder: ".<name>.tmp<process>-<count>", or ".tmp<process>-<count>" where the long form
// would be too long.
bool IsTemporaryNameFor(const std::string& entry, const std::string& name);

// Reads a regular file from its start until enough (when given) is satisfied, the file ends, or
// more than maxBytes would be needed. A file that exists but cannot be opened raises EFOpenError
// ("Cannot open file <path>"), and so does a missing one; a failing read raises EReadError.
TFileStart ReadFileStart(const std::string& path, std::size_t maxBytes, const TEnoughRead& enough);

// A stream whose bytes replace the file at path when Commit() is called, for output that is produced
// piece by piece (and may need to seek back). Without Commit() the destructor throws the temporary
// file away and the target is untouched. Errors as for ReplaceFile.
class TAtomicFileStream : public TStream {
public:
    explicit TAtomicFileStream(const std::string& path);
    ~TAtomicFileStream() override;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

    // Flushes, closes and renames the temporary file over the target.
    void Commit();
    // What a failed write says: the path as given and the system's reason.
    std::string WriteErrorMessage() const;
    // Where the bytes are written until Commit(); empty once committed or discarded.
    std::string TemporaryPath() const;

private:
    void Discard() noexcept;

    std::string path_;   // as given, for messages
    std::string target_; // where the file really is: path_ with symbolic links followed
    int folder_ = -1;    // the target's folder, open
    std::string temporaryName_;
    std::unique_ptr<TFileStream> file_;
    bool committed_ = false;
};

} // namespace huebox
