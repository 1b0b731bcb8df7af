// The version record read from ELF images in memory: both file classes, and every kind of damage
// to the section table or the record itself.

#include "ElfImage.h"

#include "platform/core/ElfSection.h"
#include "platform/core/VersionResource.h"

#include <gtest/gtest.h>

#include <functional>

namespace huebox::test {
namespace {

// Every image test goes through FromImage; an empty optional means no usable record was found.
std::optional<TVersionResource> ReadImage(const std::vector<std::uint8_t>& bytes)
{
    return TVersionResource::FromImage(TMemoryByteSource(bytes));
}

ElfImage ImageWithRecord(bool is64, std::vector<std::uint8_t> record = MakeVersionRecord(2, 1, 2, 0, "2.1.2.0", "1.0.0.0"))
{
    return MakeElfImage(is64, {{".text", {0xC3, 0x90, 0x90, 0x90}},
                               {".huebox.version2", MakeVersionRecord(9, 9, 9, 9)}, // a decoy name
                               {".huebox.version", std::move(record)},
                               {".bss", std::vector<std::uint8_t>(64), 8}});
}

// The parameter picks the ELF class: false for 32-bit, true for 64-bit.
class VersionRecordClasses : public ::testing::TestWithParam<bool> {};

TEST_P(VersionRecordClasses, RecordIsFoundAndQueried)
{
    const auto resource = ReadImage(ImageWithRecord(GetParam()).bytes);
    ASSERT_TRUE(resource);

    const FixedVersionFields expected = {0xFEEF04BD, 0x00010000, 0x00020001, 0x00020000, 0x00020001, 0x00020000,
                                         0x3F,       0,          4,          1,          0};
    EXPECT_EQ(resource->FixedFields(), expected);
    // The root block is the fixed record as stored: little-endian, signature first.
    EXPECT_EQ(resource->RootBlock()[0], 0xBD);
    EXPECT_EQ(resource->RootBlock()[3], 0xFE);
    EXPECT_EQ(resource->LanguageCodePage(), "040904E4");
    EXPECT_EQ(resource->QueryString("040904E4", "FileVersion"), "2.1.2.0");
    // Lookup ignores case in both the language code and the key.
    EXPECT_EQ(resource->QueryString("040904e4", "productversion"), "1.0.0.0");
    // A key stored with an empty value gives "", while an absent key gives nullopt.
    EXPECT_EQ(resource->QueryString("040904E4", "CompanyName"), "");
    EXPECT_EQ(resource->QueryString("040904E4", "Comments"), std::nullopt);
    // A language the record lacks gives nullopt, even for a key it holds.
    EXPECT_EQ(resource->QueryString("040704B0", "FileVersion"), std::nullopt);
}

TEST_P(VersionRecordClasses, EveryTruncationOfTheFileHasNoRecord)
{
    // The section table sits at the end, as linkers put it, so any cut removes part of it.
    const ElfImage image = ImageWithRecord(GetParam());
    for (std::size_t length = 0; length < image.bytes.size(); ++length) {
        // Iterator arithmetic takes a signed difference, hence the cast.
        const std::vector<std::uint8_t> cut(image.bytes.begin(), image.bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(ReadImage(cut)) << "cut at " << length;
    }
}

TEST_P(VersionRecordClasses, DamagedSectionTableMeansNoRecord)
{
    const ElfImage good = ImageWithRecord(GetParam());
    // Offset and size fields are 8 bytes wide in ELF64 and 4 in ELF32. The count, entry-size and
    // name-index fields are 2 bytes in both classes.
    const int wordSize = GetParam() ? 8 : 4;
    const std::size_t recordIndex = 3;
    const std::size_t namesIndex = 5;
    struct Damage {
        const char* what;
        std::function<void(ElfImage&)> apply;
    };
    // Bytes 1, 4, 5 and 6 are the ELF magic, class, data encoding and version. The wrapping offset
    // is all ones minus 8, so offset plus size overflows. A name index of 0xFFFF (SHN_XINDEX)
    // sends the reader to section 0's link, which here is 0, the null section. Offset 4 in a
    // section header is sh_type, and 8 there is SHT_NOBITS. The record header's first word is
    // sh_name.
    const Damage damages[] = {
        {"magic", [](ElfImage& e) { e.bytes[1] = 'e'; }},
        {"class 3", [](ElfImage& e) { e.bytes[4] = 3; }},
        {"big-endian", [](ElfImage& e) { e.bytes[5] = 2; }},
        {"ELF version 0", [](ElfImage& e) { e.bytes[6] = 0; }},
        {"no section table", [&](ElfImage& e) { e.Put(e.ShoffField(), 0, wordSize); }},
        {"table beyond the end", [&](ElfImage& e) { e.Put(e.ShoffField(), e.bytes.size(), wordSize); }},
        {"table offset wraps", [&](ElfImage& e) { e.Put(e.ShoffField(), ~std::uint64_t{0} - 8, wordSize); }},
        {"table runs past the end", [](ElfImage& e) { e.Put(e.ShnumField(), 7, 2); }},
        {"entry size too small", [](ElfImage& e) { e.Put(e.ShentsizeField(), 16, 2); }},
        {"entry size zero", [](ElfImage& e) { e.Put(e.ShentsizeField(), 0, 2); }},
        {"no sections and none in section 0", [](ElfImage& e) { e.Put(e.ShnumField(), 0, 2); }},
        {"name table index out of range", [](ElfImage& e) { e.Put(e.ShstrndxField(), 6, 2); }},
        {"name table index via section 0, which is null", [](ElfImage& e) { e.Put(e.ShstrndxField(), 0xFFFF, 2); }},
        {"name table beyond the end",
         [&](ElfImage& e) { e.Put(e.SectionOffsetField(namesIndex), e.bytes.size(), wordSize); }},
        {"name table too long", [&](ElfImage& e) { e.Put(e.SectionSizeField(namesIndex), e.bytes.size(), wordSize); }},
        {"name table has no bytes", [&](ElfImage& e) { e.Put(e.SectionHeader(namesIndex) + 4, 8, 4); }},
        {"record beyond the end",
         [&](ElfImage& e) { e.Put(e.SectionOffsetField(recordIndex), e.bytes.size() + 1, wordSize); }},
        {"record runs past the end", [&](ElfImage& e) { e.Put(e.SectionSizeField(recordIndex), e.bytes.size(), wordSize); }},
        {"record size wraps", [&](ElfImage& e) { e.Put(e.SectionSizeField(recordIndex), ~std::uint64_t{0}, wordSize); }},
        {"record has no bytes in the file", [&](ElfImage& e) { e.Put(e.SectionHeader(recordIndex) + 4, 8, 4); }},
        {"record name points past the name table",
         [&](ElfImage& e) { e.Put(e.SectionHeader(recordIndex), 0xFFFFFFF0u, 4); }},
    };
    // The undamaged image must read, so each failure below comes from its one damage alone.
    ASSERT_TRUE(ReadImage(good.bytes));
    for (const Damage& damage : damages) {
        // A fresh copy each time, so damages never add up.
        ElfImage image = good;
        damage.apply(image);
        EXPECT_FALSE(ReadImage(image.bytes)) << damage.what;
    }
}

INSTANTIATE_TEST_SUITE_P(ElfClass, VersionRecordClasses, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Elf64" : "Elf32"; });

TEST(VersionRecord, ManySectionsCountedInSectionZero)
{
    // Files with 65280 sections or more keep the count and the name-table index in section 0.
    ElfImage image = ImageWithRecord(true);
    // Both values are read before the fields that hold them are overwritten below.
    const std::uint64_t count = image.Get(image.ShnumField(), 2);
    const std::uint64_t names = image.Get(image.ShstrndxField(), 2);
    // ELF64 layout: sh_size is 8 bytes, and sh_link sits 40 bytes into the header.
    image.Put(image.SectionSizeField(0), count, 8);
    image.Put(image.SectionHeader(0) + 40, names, 4); // sh_link
    image.Put(image.ShnumField(), 0, 2);
    image.Put(image.ShstrndxField(), 0xFFFF, 2);

    const auto resource = ReadImage(image.bytes);
    ASSERT_TRUE(resource);
    // 0x00020001 is 2.1 from the real record, not the decoy's 9.9.
    EXPECT_EQ(resource->FixedFields()[2], 0x00020001u);
}

TEST(VersionRecord, RecordLongerSectionIsPaddingAndAccepted)
{
    std::vector<std::uint8_t> padded = MakeVersionRecord(3, 0, 0, 7);
    // 61 bytes past the stored length are accepted as padding. By contrast, "length leaves bytes
    // unaccounted" below is refused, where one byte is added and counted in the length but belongs
    // to no entry.
    padded.resize(padded.size() + 61, 0xAA);
    const auto resource = TVersionResource::FromRecord(padded);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->FixedFields()[3], 0x00000007u);
}

TEST(VersionRecord, DamagedRecordIsRejected)
{
    const std::vector<std::uint8_t> good = MakeVersionRecord(2, 1, 2, 0);
    // Writes v little-endian at byte at, as the record stores its words.
    const auto put32 = [](std::vector<std::uint8_t>& r, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            r[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    const std::uint32_t length = static_cast<std::uint32_t>(good.size());
    struct Damage {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    };
    // The offsets hit the length at 4, the layout version at 8, the signature at 12, the language
    // text at 56 and the entry count at 64. A length of 67 therefore ends one byte before the
    // entry count does. An entry count of all ones is more than any record of this size could
    // hold.
    const Damage damages[] = {
        {"magic", [](auto& r) { r[0] = 'X'; }},
        {"layout version 2", [&](auto& r) { put32(r, 8, 2); }},
        {"signature", [&](auto& r) { put32(r, 12, 0xFEEF04BC); }},
        {"length below the fixed part", [&](auto& r) { put32(r, 4, 67); }},
        {"length beyond the section", [&](auto& r) { put32(r, 4, length + 1); }},
        {"length leaves bytes unaccounted", [&](auto& r) { r.push_back(0); put32(r, 4, length + 1); }},
        {"language not hex", [](auto& r) { r[56] = 'G'; }},
        {"too many entries", [&](auto& r) { put32(r, 64, 9); }},
        {"entry count impossible", [&](auto& r) { put32(r, 64, 0xFFFFFFFF); }},
        {"name runs past the end", [](auto& r) { r[68] = 0xFF; r[69] = 0xFF; }},
        {"cut inside the last entry", [&](auto& r) { r.pop_back(); put32(r, 4, length - 1); }},
        {"only the header", [](auto& r) { r.resize(67); }},
        {"empty", [](auto& r) { r.clear(); }},
    };
    // The undamaged record must read, so each failure below comes from its one damage.
    ASSERT_TRUE(TVersionResource::FromRecord(good));
    for (const Damage& damage : damages) {
        std::vector<std::uint8_t> record = good;
        damage.apply(record);
        EXPECT_FALSE(TVersionResource::FromRecord(record)) << damage.what;
    }
}

TEST(VersionRecord, SectionLargerThanTheLimitIsNotRead)
{
    std::vector<std::uint8_t> record = MakeVersionRecord(1, 2, 3, 4);
    // The limit is inclusive: kMaxSectionSize bytes read, one more does not; the zero bytes past
    // the record are padding.
    record.resize(TVersionResource::kMaxSectionSize + 1, 0);
    EXPECT_FALSE(ReadImage(MakeElfImage(true, {{".huebox.version", record}}).bytes));
    record.resize(TVersionResource::kMaxSectionSize);
    EXPECT_TRUE(ReadImage(MakeElfImage(true, {{".huebox.version", record}}).bytes));
}

TEST(VersionRecord, ImageWithoutTheSectionHasNoRecord)
{
    // A name one character short must not match, the converse of the ".huebox.version2" decoy.
    EXPECT_FALSE(ReadImage(MakeElfImage(true, {{".text", {1, 2, 3}}, {".huebox.versio", MakeVersionRecord(1, 0, 0, 0)}}).bytes));
    // An ELF32 image with no sections of its own.
    EXPECT_FALSE(ReadImage(MakeElfImage(false, {}).bytes));
}

} // namespace
} // namespace huebox::test
