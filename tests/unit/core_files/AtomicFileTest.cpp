#include "FileSizeLimit.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

using huebox::ReadWholeFile;
using huebox::ReplaceFile;

namespace {

std::span<const std::uint8_t> AsBytes(const std::string& text)
{
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

mode_t PermissionsOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Every failing replacement must leave the old file as it was and no temporary file behind.
class ReplaceFileFailure : public testing::Test {
protected:
    void SetUp() override { WriteBytes(target, kOld); }

    template <class Error>
    void ExpectFailure(const std::string& path, const std::string& bytes, const std::string& message)
    {
        try {
            ReplaceFile(path, AsBytes(bytes));
            FAIL() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), message);
        }
        EXPECT_EQ(ReadBytes(target), kOld);
    }

    void ExpectNoTemporaryLeft(const std::vector<std::string>& expected)
    {
        auto entries = folder.Entries();
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, expected);
    }

    static constexpr const char* kOld = "#336699\r\n";
    TempFolder folder;
    std::string target = folder / "edLstCol.Dat";
};

TEST_F(ReplaceFileFailure, WriteThatStopsShortKeepsOldFile)
{
    FileSizeLimit limit(1 << 20);
    ASSERT_TRUE(limit.Active());
    ExpectFailure<huebox::EWriteError>(target, std::string(2 << 20, 'x'), "Stream write error");
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST_F(ReplaceFileFailure, ReadOnlyFolderKeepsOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; covered by the other failures";
    ::chmod(folder.Path().c_str(), 0555);
    ExpectFailure<huebox::EFCreateError>(target, "#000000\r\n", "Cannot create file " + target);
    ::chmod(folder.Path().c_str(), 0755);
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST_F(ReplaceFileFailure, MissingFolderNamesTheTarget)
{
    const std::string path = folder / "gone/edLstCol.Dat";
    ExpectFailure<huebox::EFCreateError>(path, "#000000\r\n", "Cannot create file " + path);
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST_F(ReplaceFileFailure, FailedRenameIsACreateError)
{
    // A folder (not empty) cannot be replaced by a file, not even by root.
    const std::string path = folder / "a folder";
    std::filesystem::create_directory(path);
    WriteBytes(folder / "a folder/inside", "x");
    ExpectFailure<huebox::EFCreateError>(path, "#000000\r\n", "Cannot create file " + path);
    EXPECT_EQ(ReadBytes(folder / "a folder/inside"), "x");
    ExpectNoTemporaryLeft({"a folder", "edLstCol.Dat"});
}

TEST(ReplaceFile, WritesExactBytesAndLeavesNoTemporary)
{
    TempFolder folder;
    const std::string path = folder / "ed~.dlx";
    const std::string bytes("caption\r\n\0http://x\r\n", 20);
    ReplaceFile(path, AsBytes(bytes));
    EXPECT_EQ(ReadBytes(path), bytes);
    ReplaceFile(path, {});
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"ed~.dlx"});
}

TEST(ReplaceFile, KeepsPermissionBitsOfExistingFile)
{
    TempFolder folder;
    const std::string path = folder / "huebox.pos";
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0640);
    ReplaceFile(path, AsBytes("new"));
    EXPECT_EQ(PermissionsOf(path), 0640u);
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(ReplaceFile, NewFileGetsUmaskPermissions)
{
    TempFolder folder;
    const std::string path = folder / "new.txt";
    const mode_t mask = ::umask(022);
    ReplaceFile(path, AsBytes("x"));
    ::umask(mask);
    EXPECT_EQ(PermissionsOf(path), 0644u);
}

TEST(AtomicFileStream, UncommittedStreamLeavesTargetUntouched)
{
    TempFolder folder;
    const std::string path = folder / "out.bin";
    WriteBytes(path, "old");
    {
        huebox::TAtomicFileStream stream(path);
        stream.WriteBuffer("new content", 11);
        EXPECT_EQ(ReadBytes(path), "old");
    }
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"out.bin"});
}

TEST(AtomicFileStream, SeekBackAndCommit)
{
    TempFolder folder;
    const std::string path = folder / "out.bin";
    huebox::TAtomicFileStream stream(path);
    stream.WriteBuffer("abcdef", 6);
    stream.SetPosition(1);
    stream.WriteBuffer("XY", 2);
    stream.Seek(0, huebox::SeekOrigin::End);
    stream.WriteBuffer("!", 1);
    stream.Commit();
    EXPECT_EQ(ReadBytes(path), "aXYdef!");
    EXPECT_THROW(stream.Commit(), huebox::EWriteError);
}

TEST(ReadWholeFile, ReadsEveryByte)
{
    TempFolder folder;
    const std::string path = folder / "big.bin";
    std::string bytes(300000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 + i / 251);
    WriteBytes(path, bytes);
    const auto read = ReadWholeFile(path);
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
    WriteBytes(path, "");
    EXPECT_TRUE(ReadWholeFile(path).empty());
}

TEST(ReadWholeFile, OpenErrorsNameThePath)
{
    TempFolder folder;
    std::vector<std::string> paths = {folder / "missing", folder.Path().string()};
    if (::geteuid() != 0) {
        paths.push_back(folder / "unreadable");
        WriteBytes(paths.back(), "x");
        ::chmod(paths.back().c_str(), 0);
    }
    for (const auto& path : paths) {
        try {
            ReadWholeFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const huebox::EFOpenError& error) {
            EXPECT_EQ(error.Message(), "Cannot open file " + path);
        }
    }
}

} // namespace
