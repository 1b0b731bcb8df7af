#pragma once
// Whole-file reading and replacement. The program's own files are small and are always rewritten
// whole; a replacement goes to a temporary file beside the target and is renamed over it only once
// all of it is on disk, so a failure at any point leaves the old file as it was.

#include "platform/core/Stream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace huebox {

// Replaces the file at path with bytes. The temporary file cannot be created: EFCreateError
// ("Cannot create file <path>"); writing or flushing fails: EWriteError ("Stream write error"); the
// rename fails: EFCreateError. An existing file keeps its permission bits.
void ReplaceFile(const std::string& path, std::span<const std::uint8_t> bytes);

// The whole content of the file at path. A missing or unreadable file, or a folder, raises
// EFOpenError ("Cannot open file <path>"); a read that fails part-way raises EReadError.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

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

private:
    void Discard() noexcept;

    std::string path_;
    std::string temporaryPath_;
    std::unique_ptr<TFileStream> file_;
    bool committed_ = false;
};

} // namespace huebox
