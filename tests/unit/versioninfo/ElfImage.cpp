/*
 * Builds small little-endian ELF images and version records in memory for the version tests, and
 * reads and writes fields inside them. MakeElfImage lays out a zeroed header, the section bytes, a
 * name table added as the last section, padding to 8 bytes, and then the section header table,
 * whose entry 0 stays zero. It writes the header fields with Put, then each section's entry; the
 * offset and size fields are found through SectionHeader, which reads e_shoff and e_shentsize back
 * out of the bytes, so those two header fields must be written before the section loop.
 * MakeVersionRecord packs four 16-bit numbers into the fixed version fields and sizes the record
 * before filling it.
 */
#include "ElfImage.h"

#include <algorithm>
#include <iterator>

namespace huebox::test {

// Bytes are taken from the highest address down, each one shifted in below the last, so {0x34,
// 0x12} with size 2 gives 0x1234; at() throws on a field that runs past the end.
std::uint64_t ElfImage::Get(std::size_t at, int size) const
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
    return value;
}

// The low byte goes first; any bits above 8 * size are dropped.
void ElfImage::Put(std::size_t at, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

// For example, e_shoff 0x100 and e_shentsize 64 put section 2's header at 0x100 + 2 * 64 = 0x180.
std::size_t ElfImage::SectionHeader(std::size_t index) const
{
    return static_cast<std::size_t>(Get(ShoffField(), is64 ? 8 : 4) + index * Get(ShentsizeField(), 2));
}

ElfImage MakeElfImage(bool is64, const std::vector<ElfSectionSpec>& sections)
{
    ElfImage image;
    image.is64 = is64;
    const std::size_t headerSize = is64 ? 64 : 52;
    const std::size_t entrySize = is64 ? 64 : 40;
    image.bytes.assign(headerSize, 0);

    std::vector<ElfSectionSpec> all = sections;
    all.push_back({".shstrtab", {}, 3}); // SHT_STRTAB
    std::vector<std::uint8_t>& names = all.back().bytes;
    // The leading NUL gives offset 0 the empty name; the name table also lists its own name, so
    // {".a"} yields "\0.a\0.shstrtab\0" with offsets 1 and 4.
    names.push_back(0);
    std::vector<std::size_t> nameOffsets;
    for (const ElfSectionSpec& section : all) {
        nameOffsets.push_back(names.size());
        names.insert(names.end(), section.name.begin(), section.name.end());
        names.push_back(0);
    }

    std::vector<std::size_t> dataOffsets;
    for (const ElfSectionSpec& section : all) {
        dataOffsets.push_back(image.bytes.size());
        // A section of this type still gets an offset and reports its byte count as its size, but
        // adds no bytes.
        if (section.type != 8) // SHT_NOBITS has no bytes in the file
            image.bytes.insert(image.bytes.end(), section.bytes.begin(), section.bytes.end());
    }
    while (image.bytes.size() % 8 != 0)
        image.bytes.push_back(0);
    const std::size_t shoff = image.bytes.size();
    // There is one more entry than there are sections: the zeroed null entry at index 0.
    image.bytes.resize(shoff + entrySize * (all.size() + 1), 0);

    const std::uint8_t ident[] = {0x7F, 'E', 'L', 'F', static_cast<std::uint8_t>(is64 ? 2 : 1), 1, 1};
    std::copy(std::begin(ident), std::end(ident), image.bytes.begin());
    image.Put(16, 2, 2);              // e_type: executable
    image.Put(18, is64 ? 62 : 3, 2);  // e_machine: x86-64 or i386
    image.Put(20, 1, 4);              // e_version
    image.Put(image.ShoffField(), shoff, is64 ? 8 : 4);
    image.Put(is64 ? 0x34 : 0x28, headerSize, 2); // e_ehsize
    image.Put(image.ShentsizeField(), entrySize, 2);
    image.Put(image.ShnumField(), all.size() + 1, 2);
    // The name table is the last section, at index all.size().
    image.Put(image.ShstrndxField(), all.size(), 2);

    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::size_t at = shoff + entrySize * (i + 1);
        image.Put(at + 0, nameOffsets[i], 4);
        image.Put(at + 4, all[i].type, 4);
        image.Put(image.SectionOffsetField(i + 1), dataOffsets[i], is64 ? 8 : 4);
        image.Put(image.SectionSizeField(i + 1), all[i].bytes.size(), is64 ? 8 : 4);
    }
    return image;
}

std::vector<std::uint8_t> MakeVersionRecord(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                                            const std::string& fileVersionText, const std::string& productVersionText)
{
    // For example, (12, 345, 6789, 0) gives 0x000C0159 and 0x1A850000, and the product version
    // repeats the file version.
    const FixedVersionFields fixed = {kFixedVersionSignature,
                                      kFixedVersionStrucVersion,
                                      static_cast<std::uint32_t>(a) << 16 | b,
                                      static_cast<std::uint32_t>(c) << 16 | d,
                                      static_cast<std::uint32_t>(a) << 16 | b,
                                      static_cast<std::uint32_t>(c) << 16 | d,
                                      0x3F,
                                      0,
                                      4,
                                      1,
                                      0};
    const VersionStringEntry entries[] = {
        {"CompanyName", ""},  {"FileDescription", ""}, {"FileVersion", fileVersionText}, {"InternalName", ""},
        {"LegalCopyright", ""}, {"OriginalFilename", ""}, {"ProductName", ""}, {"ProductVersion", productVersionText},
    };
    // The record is sized with VersionRecordSize for the same entries before WriteVersionRecord
    // fills it.
    std::vector<std::uint8_t> record(VersionRecordSize(entries));
    WriteVersionRecord(record, fixed, kUsEnglishCodePage1252, entries);
    return record;
}

} // namespace huebox::test
