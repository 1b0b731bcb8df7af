#pragma once
// Byte streams: the program reads and writes its stored files, containers and text files through
// these, so a reader can be pointed at a file or at bytes in memory alike.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace huebox {

enum class SeekOrigin { Beginning, Current, End };

class TStream {
public:
    TStream() = default;
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    // Reads up to count bytes; fewer only at the end of the data (or on a failing device).
    virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
    // Writes up to count bytes and returns how many were written.
    virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
    // Moves the position and returns the new one; a position before the start raises EStreamError.
    virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;

    std::int64_t Position();
    void SetPosition(std::int64_t position);
    std::int64_t Size();

    // Exactly count bytes or EReadError ("Stream read error").
    void ReadBuffer(void* buffer, std::int64_t count);
    // Exactly count bytes or EWriteError ("Stream write error").
    void WriteBuffer(const void* buffer, std::int64_t count);
    // Copies exactly count bytes from the source's position to this stream's position; a source that
    // ends first raises EReadError. A count of 0 copies nothing. Returns count.
    std::int64_t CopyFrom(TStream& source, std::int64_t count);
};

// Bytes held in memory. Writing past the end grows the data; a gap left by seeking past the end
// reads as zeros.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<std::uint8_t> bytes);
    explicit TMemoryStream(std::span<const std::uint8_t> bytes);

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    // Empties the stream and moves to position 0.
    void Clear();

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};

enum class FileMode {
    Create,    // create the file, or empty an existing one; read and write
    OpenRead,  // an existing file, read only
    OpenWrite, // an existing file, write only, contents kept
};

// A file on disk through a POSIX descriptor, closed by the destructor.
class TFileStream : public TStream {
public:
    // Create: failure raises EFCreateError ("Cannot create file <path>").
    // OpenRead / OpenWrite: failure, or a folder at path, raises EFOpenError ("Cannot open file <path>").
    TFileStream(const std::string& path, FileMode mode);
    // Takes over an open descriptor; path is only kept for messages.
    TFileStream(int descriptor, std::string path);
    ~TFileStream() override;

    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;

    // Pushes the written data to the disk (fsync); failure raises EWriteError.
    void Flush();
    // Closes now and reports a failed close (EWriteError), which the destructor cannot.
    void Close();

    const std::string& Path() const { return path_; }
    // The system's error number of the last write, flush or close that failed; 0 when none did.
    int LastError() const { return lastError_; }

private:
    int descriptor_ = -1;
    std::string path_;
    int lastError_ = 0;
};

} // namespace huebox
