// ReadFixedFileInfo and the version texts, on real executables that the build gave a version
// record, and on files that have none.

#include "ElfImage.h"

#include "About/VersionInfo.h"
#include "platform/core/VersionResource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

namespace huebox::test {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A record that ReadFixedFileInfo must leave exactly as it is.
TFixedVersionInfo Sentinel()
{
    TFixedVersionInfo info;
    // The eleven fields get 0xA5A50000 through 0xA5A5000A, each nonzero and different from the
    // others, so a write to any single field shows.
    std::uint32_t value = 0xA5A50000u;
    for (std::uint32_t* field : {&info.dwSignature, &info.dwStrucVersion, &info.dwFileVersionMS,
                                 &info.dwFileVersionLS, &info.dwProductVersionMS, &info.dwProductVersionLS,
                                 &info.dwFileFlagsMask, &info.dwFileFlags, &info.dwFileOS, &info.dwFileType,
                                 &info.dwFileSubtype})
        *field = value++;
    return info;
}

bool SameRecord(const TFixedVersionInfo& a, const TFixedVersionInfo& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Like the profile fixture, it gives each test its own temporary folder, removed afterwards.
class VersionInfoFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "huebox-version-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = (folder_ / name).string();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // ReadFixedFileInfo must leave the record alone, and the texts come from a zeroed record.
    static void ExpectNoVersion(const std::string& path)
    {
        TFixedVersionInfo info = Sentinel();
        ReadFixedFileInfo(path, info);
        EXPECT_TRUE(SameRecord(info, Sentinel())) << path;
        EXPECT_EQ(GetVersionMajorMinor(path), "0.0") << path;
        EXPECT_EQ(GetVersionRelease(path), "0") << path;
    }

    std::filesystem::path folder_;
};

TEST(VersionInfo, VersionTextsOfBuiltPrograms)
{
    struct Case {
        const char* path;
        const char* majorMinor;
        const char* release;
        std::uint32_t ms, ls;
    };
    // Trace 12.345.6789.0: MS = 12 << 16 | 345 = 0x000C0159 and LS = 6789 << 16 = 0x1A850000;
    // major and minor come from the two halves of MS, and release from the high half of LS.
    const Case cases[] = {
        {HUEBOX_SAMPLE_2_1_2_0, "2.1", "2", 0x00020001, 0x00020000},
        {HUEBOX_SAMPLE_3_0_0_7, "3.0", "0", 0x00030000, 0x00000007}, // the fourth number is never shown
        {HUEBOX_SAMPLE_12_345_6789_0, "12.345", "6789", 0x000C0159, 0x1A850000},
        {HUEBOX_SAMPLE_65535, "65535.65535", "65535", 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The record starts at zero, so any field the reader skipped would fail the comparison.
        TFixedVersionInfo info{};
        ReadFixedFileInfo(c.path, info);
        EXPECT_EQ(info.dwFileVersionMS, c.ms);
        EXPECT_EQ(info.dwFileVersionLS, c.ls);
        EXPECT_EQ(GetVersionMajorMinor(c.path), c.majorMinor);
        EXPECT_EQ(GetVersionRelease(c.path), c.release);
    }
}

TEST(VersionInfo, ProgramRecordHoldsEveryFieldAndTheStringTable)
{
    // Starting from the sentinel means every expected value must really have been written by the
    // reader.
    TFixedVersionInfo info = Sentinel();
    ReadFixedFileInfo(HUEBOX_SAMPLE_2_1_2_0, info);
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(info.dwStrucVersion, 0x00010000u);
    EXPECT_EQ(info.dwFileVersionMS, 0x00020001u);
    EXPECT_EQ(info.dwFileVersionLS, 0x00020000u);
    // The fixed product version is the file version; only the string says "1.0.0.0".
    EXPECT_EQ(info.dwProductVersionMS, 0x00020001u);
    EXPECT_EQ(info.dwProductVersionLS, 0x00020000u);
    EXPECT_EQ(info.dwFileFlagsMask, 0x3Fu);
    EXPECT_EQ(info.dwFileFlags, 0u);
    EXPECT_EQ(info.dwFileOS, 4u);
    EXPECT_EQ(info.dwFileType, 1u);
    EXPECT_EQ(info.dwFileSubtype, 0u);

    const auto resource = TVersionResource::FromFile(HUEBOX_SAMPLE_2_1_2_0);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->LanguageCodePage(), "040904E4");
    EXPECT_EQ(resource->QueryString("040904E4", "FileVersion"), "2.1.2.0");
    EXPECT_EQ(resource->QueryString("040904E4", "ProductVersion"), "1.0.0.0");
    for (const char* empty : {"CompanyName", "FileDescription", "InternalName", "LegalCopyright", "OriginalFilename",
                              "ProductName"})
        EXPECT_EQ(resource->QueryString("040904E4", empty), "") << empty;
}

TEST(VersionInfo, ProductVersionTextDefaultsToTheVersion)
{
    const auto resource = TVersionResource::FromFile(HUEBOX_SAMPLE_12_345_6789_0);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->QueryString("040904E4", "FileVersion"), "12.345.6789.0");
    EXPECT_EQ(resource->QueryString("040904E4", "ProductVersion"), "12.345.6789.0");
    // Index 4 of the fixed fields is the product version's high word, so here it matches the file
    // version's 12.345.
    EXPECT_EQ(resource->FixedFields()[4], 0x000C0159u);
}

TEST_F(VersionInfoFiles, FilesWithoutARecordLeaveItUntouched)
{
    // The cases are a built program without a record, a missing path, a folder, an empty file,
    // plain text, the bare magic, and an empty path.
    ExpectNoVersion(HUEBOX_SAMPLE_WITHOUT_RECORD);
    ExpectNoVersion((folder_ / "missing").string());
    ExpectNoVersion(folder_.string());
    ExpectNoVersion(Write("empty", {}));
    ExpectNoVersion(Write("text", {'n', 'o', 't', ' ', 'E', 'L', 'F', '\n'}));
    ExpectNoVersion(Write("just-magic", {0x7F, 'E', 'L', 'F'}));
    ExpectNoVersion("");

    const std::string pipe = (folder_ / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ExpectNoVersion(pipe); // must not wait for a writer
}

TEST_F(VersionInfoFiles, TruncatedCopiesOfARealProgramHaveNoRecord)
{
    const std::vector<std::uint8_t> program = ReadBytes(HUEBOX_SAMPLE_2_1_2_0);
    ASSERT_GT(program.size(), 4096u);
    // The lengths fall around the 64-byte header (63 and 64), at 4096, at half, and one byte short
    // of the whole.
    for (const std::size_t length : {std::size_t{16}, std::size_t{63}, std::size_t{64}, std::size_t{4096},
                                     program.size() / 2, program.size() - 1}) {
        const std::vector<std::uint8_t> cut(program.begin(), program.begin() + static_cast<std::ptrdiff_t>(length));
        ExpectNoVersion(Write("cut-" + std::to_string(length), cut));
    }
    // The whole copy still reads.
    TFixedVersionInfo info{};
    // The same bytes written whole still read, so only the cutting removed the record.
    ReadFixedFileInfo(Write("whole", program), info);
    EXPECT_EQ(info.dwFileVersionMS, 0x00020001u);
}

TEST_F(VersionInfoFiles, DamagedSectionTableOfARealProgramMeansNoRecord)
{
    std::vector<std::uint8_t> program = ReadBytes(HUEBOX_SAMPLE_2_1_2_0);
    ASSERT_GE(program.size(), 64u);
    ASSERT_EQ(program[4], 2) << "the samples are 64-bit programs";
    std::vector<std::uint8_t> beyond = program;
    // Byte 5 of the little-endian e_shoff at 0x28 holds bits 40 to 47, so 0x7F there adds 0x7F <<
    // 40 to the offset.
    beyond[0x28 + 5] = 0x7F; // e_shoff far past the end of the file
    ExpectNoVersion(Write("shoff", beyond));
    std::vector<std::uint8_t> names = program;
    // e_shstrndx, at 0x3E, becomes 0xFFFE.
    names[0x3E] = 0xFE; // e_shstrndx past the last section
    names[0x3F] = 0xFF;
    ExpectNoVersion(Write("shstrndx", names));
}

TEST_F(VersionInfoFiles, ThirtyTwoBitFileIsReadToo)
{
    // A 32-bit image built in memory whose ".huebox.version" section holds the record for
    // 12.345.6789.0.
    const ElfImage image = MakeElfImage(false, {{".huebox.version", MakeVersionRecord(12, 345, 6789, 0)}});
    const std::string path = Write("elf32", image.bytes);
    EXPECT_EQ(GetVersionMajorMinor(path), "12.345");
    EXPECT_EQ(GetVersionRelease(path), "6789");
}

TEST(VersionInfo, RecordSurvivesTheLinkerDroppingUnusedSections)
{
    // The 65535 sample is linked with --gc-sections; nothing in it refers to the record.
    EXPECT_EQ(GetVersionMajorMinor(HUEBOX_SAMPLE_65535), "65535.65535");
}

} // namespace
} // namespace huebox::test
