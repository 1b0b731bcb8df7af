#pragma once
// Small ELF images made in memory: a header, the given sections, the section-name table and the
// section header table at the end, as a linker lays them out. Enough for the version reader,
// which looks at nothing else; lets the tests cover 32-bit files and damage any field on purpose.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/VersionRecordFormat.h"

namespace huebox::test {

struct ElfSectionSpec {
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::uint32_t type = 1; // SHT_PROGBITS
};

struct ElfImage {
    bool is64 = true;
    std::vector<std::uint8_t> bytes;

    // Offsets of header fields, for tests that damage them.
    std::size_t ShoffField() const { return is64 ? 0x28 : 0x20; }
    std::size_t ShentsizeField() const { return is64 ? 0x3A : 0x2E; }
    std::size_t ShnumField() const { return is64 ? 0x3C : 0x30; }
    std::size_t ShstrndxField() const { return is64 ? 0x3E : 0x32; }
    // Offset of section `index`'s header, and of its offset and size fields.
    std::size_t SectionHeader(std::size_t index) const;
    std::size_t SectionOffsetField(std::size_t index) const { return SectionHeader(index) + (is64 ? 24 : 16); }
    std::size_t SectionSizeField(std::size_t index) const { return SectionHeader(index) + (is64 ? 32 : 20); }

    std::uint64_t Get(std::size_t at, int size) const;
    void Put(std::size_t at, std::uint64_t value, int size);
};

// Section i of `sections` becomes section i + 1 (0 is the null section); the name table follows
// them.
ElfImage MakeElfImage(bool is64, const std::vector<ElfSectionSpec>& sections);

// A record with the given file version and the standard string table.
std::vector<std::uint8_t> MakeVersionRecord(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d,
                                            const std::string& fileVersionText = "x",
                                            const std::string& productVersionText = "x");

} // namespace huebox::test
