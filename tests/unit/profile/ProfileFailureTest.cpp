// Files that cannot be written or should not be read: the write fails, the old file stays as it
// was, and reads fall back to their defaults without hanging.

#include "ProfileTestFiles.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ProfileFile.h"

#include <sys/stat.h>
#include <unistd.h>

namespace huebox::test {
namespace {

class ProfileFailure : public ProfileFileTest {
protected:
    static constexpr const char* kOldContent = "[Win]\r\nFlags=0\r\nShowCmd=1\r\n";

    // Asserts that a write to path fails, through both interfaces, and that the file and the
    // folder look exactly as before.
    void ExpectWriteFailsAndChangesNothing(const std::string& path)
    {
        const std::vector<std::string> before = Entries();
        const std::string oldBytes = ReadBytes(path);

        EXPECT_FALSE(WritePrivateProfileString("Win", "Flags", "1", path));
        TIniFile ini(path);
        try {
            ini.WriteInteger("Win", "Flags", 1);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const EIniFileException& error) {
            EXPECT_EQ(error.Message(), "Unable to write to " + path);
            EXPECT_STREQ(error.ClassName(), "EIniFileException");
        }

        EXPECT_EQ(ReadBytes(path), oldBytes);
        EXPECT_EQ(Entries(), before);
    }
};

TEST_F(ProfileFailure, FolderThatDoesNotExistFailsAndIsNotCreated)
{
    const std::string path = PathOf("missing/huebox.pos");

    ExpectWriteFailsAndChangesNothing(path);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing")));
}

TEST_F(ProfileFailure, RegularFileUsedAsAFolderFails)
{
    WriteBytes(PathOf("plain"), kOldContent);

    ExpectWriteFailsAndChangesNothing(PathOf("plain/huebox.pos"));
    EXPECT_EQ(ReadBytes(PathOf("plain")), kOldContent);
}

TEST_F(ProfileFailure, FolderAtThePathGivesDefaultsAndFailsWrites)
{
    const std::string path = PathOf("folder.pos");
    std::filesystem::create_directory(path);

    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", path), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("Win", "Flags", 9, path), 9);
    ExpectWriteFailsAndChangesNothing(path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(ProfileFailure, FileItsOwnerMadeReadOnlyIsNotReplaced)
{
    // A file its owner took the write bit from is refused before anything is written, even as
    // root, where permission bits stop nothing.
    const std::string path = PathOf("huebox.pos");
    WriteBytes(path, kOldContent);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    ExpectWriteFailsAndChangesNothing(path);
    EXPECT_EQ(GetPrivateProfileInt("Win", "ShowCmd", 0, path), 1);
}

TEST_F(ProfileFailure, NameNearTheSystemsLimitIsStillReplaced)
{
    // The usual temporary name beside a 255-byte name would be too long; a shorter one is used, so
    // the save goes through and leaves nothing else behind.
    const std::string path = PathOf(std::string(251, 'p') + ".pos");
    WriteBytes(path, kOldContent);
    const std::vector<std::string> before = Entries();

    EXPECT_TRUE(WritePrivateProfileString("Win", "Flags", "1", path));
    EXPECT_EQ(GetPrivateProfileInt("Win", "Flags", 0, path), 1);
    EXPECT_EQ(GetPrivateProfileInt("Win", "ShowCmd", 0, path), 1);
    EXPECT_EQ(Entries(), before);
}

TEST_F(ProfileFailure, ReadOnlyFolderLeavesTheOldFileIntact)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    const std::string path = PathOf("huebox.pos");
    WriteBytes(path, kOldContent);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    ExpectWriteFailsAndChangesNothing(path);
}

TEST_F(ProfileFailure, UnreadableFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not stop root";
    const std::string path = PathOf("huebox.pos");
    WriteBytes(path, kOldContent);
    std::filesystem::permissions(path, std::filesystem::perms::owner_write);

    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", path), "dflt");
    EXPECT_FALSE(WritePrivateProfileString("Win", "Flags", "1", path));
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadBytes(path), kOldContent);
}

// Files that are not profile texts hold no values, and a write must not turn them into a file
// holding only the new key.
TEST_F(ProfileFailure, BinaryOrHugeFileHoldsNoValuesAndIsNotOverwritten)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string huge = "[Win]\r\nFlags=5\r\n";
    huge.resize(kMaxProfileTextSize + kProfileSaveRoom + 1, 'x');
    const Case cases[] = {
        {"zero byte after the key", std::string("[Win]\r\nFlags=5\r\n\0\x01\x02", 19)},
        {"zero byte first", std::string("\0[Win]\r\nFlags=5\r\n", 17)},
        {"larger than 1 MiB and the room for a save", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = PathOf("odd.pos");
        WriteBytes(path, c.bytes);

        EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", path), "dflt");
        EXPECT_EQ(GetPrivateProfileInt("Win", "Flags", -3, path), -3);
        ExpectWriteFailsAndChangesNothing(path);
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

TEST_F(ProfileFailure, FileOfExactlyOneMebibyteIsStillRead)
{
    std::string text = "[Win]\r\nFlags=5\r\n";
    text.resize(1u << 20, ';');
    const std::string path = PathOf("big.pos");
    WriteBytes(path, text);

    EXPECT_EQ(GetPrivateProfileInt("Win", "Flags", 0, path), 5);
}

TEST_F(ProfileFailure, PipeAtThePathNeitherBlocksNorIsReplaced)
{
    const std::string path = PathOf("pipe.pos");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);

    // Opening a pipe for reading would wait for a writer for ever; these must return at once.
    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", path), "dflt");
    EXPECT_FALSE(WritePrivateProfileString("Win", "Flags", "1", path));
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

TEST_F(ProfileFailure, EmptyFileNameReadsDefaultsAndFailsWrites)
{
    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "dflt", ""), "dflt");
    EXPECT_FALSE(WritePrivateProfileString("Win", "Flags", "1", ""));
}

} // namespace
} // namespace huebox::test
