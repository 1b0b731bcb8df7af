/*
 * Finds a named section in a little-endian ELF image read through a byte source, which is either a
 * span in memory or a regular file. ReadElfSection builds an ElfReader, and ReadHeader must
 * succeed before FindSection is used. ReadHeader checks the identification bytes and reads the
 * section-table position, entry size, count and name-table index. It then checks that the whole
 * table and the name table lie inside the source. FindSection walks the headers in order and
 * compares each name with the wanted one, including its terminating zero.
 */
#include "platform/core/ElfSection.h"

#include "platform/core/LittleEndian.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huebox {

bool TMemoryByteSource::ReadAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const
{
    // The offset is tested first so that size minus offset cannot wrap; with 100 bytes, offset 90
    // and count 20 give 20 > 10, so the read is refused.
    if (offset > bytes_.size() || count > bytes_.size() - offset)
        return false;
    // A zero count copies nothing and is accepted at any offset up to the size, the end included.
    if (count != 0)
        std::memcpy(out, bytes_.data() + offset, count);
    return true;
}

TFileByteSource::TFileByteSource(const std::string& path)
{
    // O_NONBLOCK so that a pipe at the path cannot stall the open; only regular files are kept.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(info.st_size);
}

TFileByteSource::~TFileByteSource()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TFileByteSource::ReadAt(std::uint64_t offset, std::size_t count, std::uint8_t* out) const
{
    // The same order of tests as the memory source; a descriptor that failed to open refuses every
    // read.
    if (fd_ < 0 || offset > size_ || count > size_ - offset)
        return false;
    std::size_t done = 0;
    while (done < count) {
        // pread reads at an absolute position and leaves the descriptor's offset alone, so each
        // call stands on its own; a short read carries on from where it stopped.
        const ssize_t got = ::pread(fd_, out + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) // an error, or the file shrank under us
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

namespace {

constexpr std::uint8_t kElfClass32 = 1;
constexpr std::uint8_t kElfClass64 = 2;
constexpr std::uint8_t kElfDataLittleEndian = 1;
constexpr std::uint8_t kElfCurrentVersion = 1;
constexpr std::uint32_t kSectionTypeNoBits = 8;    // SHT_NOBITS: occupies no file bytes
constexpr std::uint32_t kSectionIndexExtended = 0xFFFF; // SHN_XINDEX
// More section headers than any real file has; bounds the work a forged count can cause.
constexpr std::uint64_t kMaxSectionCount = 1u << 20;

struct SectionHeader {
    std::uint32_t name = 0;
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
    std::uint32_t link = 0;
};

class ElfReader {
public:
    explicit ElfReader(const TByteSource& source) : source_(source) {}

    bool ReadHeader()
    {
        std::uint8_t header[64];
        if (!source_.ReadAt(0, 16, header))
            return false;
        if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F')
            return false;
        if (header[4] != kElfClass32 && header[4] != kElfClass64)
            return false;
        if (header[5] != kElfDataLittleEndian || header[6] != kElfCurrentVersion)
            return false;
        is64_ = header[4] == kElfClass64;
        // The second read takes the full header of the class, 64 or 52 bytes, into the same
        // 64-byte buffer.
        if (!source_.ReadAt(0, is64_ ? 64 : 52, header))
            return false;
        if (is64_) {
            shoff_ = GetLittleEndian(header + 0x28, 8);
            shentsize_ = GetLittleEndian(header + 0x3A, 2);
            shnum_ = GetLittleEndian(header + 0x3C, 2);
            shstrndx_ = GetLittleEndian(header + 0x3E, 2);
        } else {
            shoff_ = GetLittleEndian(header + 0x20, 4);
            shentsize_ = GetLittleEndian(header + 0x2E, 2);
            shnum_ = GetLittleEndian(header + 0x30, 2);
            shstrndx_ = GetLittleEndian(header + 0x32, 2);
        }
        // An entry must hold at least a whole section header of its class, since
        // ReadSectionHeaderAt reads that many bytes; larger entries are allowed and their extra
        // bytes are skipped.
        if (shoff_ == 0 || shentsize_ < (is64_ ? 64u : 40u))
            return false;
        // Files with very many sections keep the real count and name-table index in section 0.
        if (shnum_ == 0 || shstrndx_ == kSectionIndexExtended) {
            SectionHeader first;
            if (!ReadSectionHeaderAt(0, first))
                return false;
            if (shnum_ == 0)
                shnum_ = first.size;
            if (shstrndx_ == kSectionIndexExtended)
                shstrndx_ = first.link;
        }
        // Checked again after the values from section 0 have replaced the header's.
        if (shnum_ == 0 || shnum_ > kMaxSectionCount || shstrndx_ >= shnum_)
            return false;
        // The whole table must lie inside the file.
        const std::uint64_t size = source_.Size();
        // Dividing avoids an overflowing product: with 4096 bytes, table at 4000 and 64-byte
        // entries, (4096 - 4000) / 64 = 1, so a count of 2 is refused.
        if (shoff_ > size || shnum_ > (size - shoff_) / shentsize_)
            return false;
        return ReadSectionHeaderAt(shstrndx_, names_) && HasFileBytes(names_);
    }

    std::optional<std::vector<std::uint8_t>> FindSection(std::string_view name, std::size_t maxSize)
    {
        std::vector<std::uint8_t> wanted(name.begin(), name.end());
        // The terminating zero in the comparison keeps "abc" from matching a longer name such as
        // "abcdef".
        wanted.push_back(0);
        std::vector<std::uint8_t> found(wanted.size());
        for (std::uint64_t index = 0; index < shnum_; ++index) {
            SectionHeader section;
            if (!ReadSectionHeaderAt(index, section))
                return std::nullopt;
            // A name whose wanted length would run past the name table cannot match; with a
            // 10-byte table, offset 8 and "abc" plus zero (4 bytes), 4 > 2 and the section is
            // skipped.
            if (section.name >= names_.size || wanted.size() > names_.size - section.name)
                continue;
            if (!source_.ReadAt(names_.offset + section.name, found.size(), found.data()))
                return std::nullopt;
            if (found != wanted)
                continue;
            // The first matching name decides: if its bytes are not in the file or exceed maxSize,
            // the result is nothing and no later section is tried.
            if (!HasFileBytes(section) || section.size > maxSize)
                return std::nullopt;
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(section.size));
            if (!source_.ReadAt(section.offset, bytes.size(), bytes.data()))
                return std::nullopt;
            return bytes;
        }
        return std::nullopt;
    }

private:
    bool ReadSectionHeaderAt(std::uint64_t index, SectionHeader& out) const
    {
        // index * shentsize_ cannot overflow: both are bounded (kMaxSectionCount, 16 bits).
        if (index > kMaxSectionCount || shoff_ > UINT64_MAX - index * shentsize_)
            return false;
        std::uint8_t bytes[64];
        const std::uint64_t at = shoff_ + index * shentsize_;
        if (!source_.ReadAt(at, is64_ ? 64 : 40, bytes))
            return false;
        out.name = static_cast<std::uint32_t>(GetLittleEndian(bytes + 0, 4));
        out.type = static_cast<std::uint32_t>(GetLittleEndian(bytes + 4, 4));
        if (is64_) {
            out.offset = GetLittleEndian(bytes + 24, 8);
            out.size = GetLittleEndian(bytes + 32, 8);
            out.link = static_cast<std::uint32_t>(GetLittleEndian(bytes + 40, 4));
        } else {
            out.offset = GetLittleEndian(bytes + 16, 4);
            out.size = GetLittleEndian(bytes + 20, 4);
            out.link = static_cast<std::uint32_t>(GetLittleEndian(bytes + 24, 4));
        }
        return true;
    }

    bool HasFileBytes(const SectionHeader& section) const
    {
        const std::uint64_t size = source_.Size();
        // A NOBITS section has no bytes in the file whatever its size says; the offset is tested
        // before the subtraction so that it cannot wrap.
        return section.type != kSectionTypeNoBits && section.offset <= size && section.size <= size - section.offset;
    }

    const TByteSource& source_;
    bool is64_ = false;
    std::uint64_t shoff_ = 0;
    std::uint64_t shentsize_ = 0;
    std::uint64_t shnum_ = 0;
    std::uint64_t shstrndx_ = 0;
    SectionHeader names_;
};

} // namespace

std::optional<std::vector<std::uint8_t>> ReadElfSection(const TByteSource& source, std::string_view name,
                                                        std::size_t maxSize)
{
    ElfReader reader(source);
    if (!reader.ReadHeader())
        return std::nullopt;
    return reader.FindSection(name, maxSize);
}

} // namespace huebox
