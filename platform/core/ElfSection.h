#pragma once
// Finding one named section in an ELF file (32 or 64 bit, little-endian), for the version
// record that the build puts into the program file. The files read here may be anything a
// user names: every offset and size taken from the file is checked against the file's size
// before it is used, and a file that is not such an ELF file, is cut short or has a damaged
// section table simply has no section.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace huebox {

// Random access to a fixed run of bytes: a file on disk or an image in memory.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    virtual std::uint64_t Size() const = 0;
    // Copies `count` bytes from `offset` to `out`; false (and `out` unspecified) unless all of
    // them lie inside the source and could be read.
    virtual bool ReadAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const = 0;
};

class TMemoryByteSource final : public TByteSource {
public:
    explicit TMemoryByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::uint64_t Size() const override { return bytes_.size(); }
    bool ReadAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const override;

private:
    std::span<const std::uint8_t> bytes_;
};

// A regular file opened read-only. Anything else at the path (nothing, a folder, a pipe, a
// device) gives a source that is not open and holds no bytes: opening never blocks.
class TFileByteSource final : public TByteSource {
public:
    explicit TFileByteSource(const std::string& path);
    ~TFileByteSource() override;
    TFileByteSource(const TFileByteSource&) = delete;
    TFileByteSource& operator=(const TFileByteSource&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    std::uint64_t Size() const override { return size_; }
    bool ReadAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const override;

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// The bytes of the first section called `name`, or nothing when the source is not a readable
// little-endian ELF file, has no section of that name, or that section has no bytes in the file,
// lies outside it or is larger than `maxSize`.
std::optional<std::vector<std::uint8_t>> ReadElfSection(const TByteSource& source, std::string_view name,
                                                        std::size_t maxSize);

} // namespace huebox
