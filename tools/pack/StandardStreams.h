#pragma once
// Standard input and standard output as the packer's IN and OUT ("-").

#include "platform/core/Stream.h"

#include <memory>

namespace huebox {

// Standard input, read from where it stands to its end; it may be a pipe or a terminal, which
// cannot seek. Standard input closed: EFOpenError ("Cannot open file standard input").
std::unique_ptr<TStream> OpenStandardInput();

// Output bound for standard output. It is gathered in an unnamed temporary file (which can seek,
// as a container's writer needs), and only Commit() copies it out, so a failed run writes nothing
// there, and a container sent there is byte for byte the one a file would get. Without Commit()
// the bytes are dropped. The temporary file cannot be made: EFCreateError; writing fails
// (here or to standard output): EWriteError ("Stream write error").
class TStandardOutputSpool : public TStream {
public:
    TStandardOutputSpool();

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

    void Commit();

private:
    std::unique_ptr<TFileStream> spool_;
};

} // namespace huebox
