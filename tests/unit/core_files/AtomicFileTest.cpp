/*
 * Tests how ReplaceFile puts new bytes in place of a file, how TAtomicFileStream holds writes back
 * until Commit, and how ReadWholeFile reads a file or reports that it cannot open it. The
 * ReplaceFileFailure fixture writes a known line to the target before each test. Its ExpectFailure
 * checks the exception type, its message and that the target still holds that line, and
 * ExpectNoTemporaryLeft checks that the folder holds only the expected names. Other tests check
 * what a replacement keeps from the old file: permission bits, owner, group and extended
 * attributes. They also check that a new file's group gets no write access. Tests that need root,
 * or that root would pass without the check being tested, look at geteuid and skip.
 */
#include "FileSizeLimit.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <climits>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

using huebox::ReadWholeFile;
using huebox::ReplaceFile;

namespace {

// The span views the string's own bytes without copying, so it is valid only while the string
// lives. A temporary string built from a literal, as in AsBytes("new"), lasts to the end of the
// full call.
std::span<const std::uint8_t> AsBytes(const std::string& text)
{
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Masking with 07777 drops the file-type bits and keeps the permission, set-ID and sticky bits.
// The result of stat is not checked, so a failed stat leaves the zeroed struct and gives 0.
mode_t PermissionsOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Every failing replacement must leave the old file as it was and no temporary file behind.
class ReplaceFileFailure : public testing::Test {
protected:
    // Every test starts with the target holding kOld.
    void SetUp() override { WriteBytes(target, kOld); }

    // Only Error is caught, so any other exception escapes and fails the test. FAIL returns from
    // this function, so when nothing is thrown the old-bytes check below is never reached.
    template <class Error>
    void ExpectFailure(const std::string& path, const std::string& bytes, const std::string& message)
    {
        try {
            ReplaceFile(path, AsBytes(bytes));
            FAIL() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), message);
        }
        // Checks the fixture's target even when path names another file, so such a failure must
        // leave the target alone as well.
        EXPECT_EQ(ReadBytes(target), kOld);
    }

    // Entry order is not specified, so the entries are sorted and the expected names must be given
    // in sorted order.
    void ExpectNoTemporaryLeft(const std::vector<std::string>& expected)
    {
        auto entries = folder.Entries();
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(entries, expected);
    }

    static constexpr const char* kOld = "#336699\r\n";
    TempFolder folder;
    // Declared after folder, so folder is built first and target can take its path.
    std::string target = folder / "edLstCol.Dat";
};

TEST_F(ReplaceFileFailure, WriteThatStopsShortKeepsOldFile)
{
    // 1 << 20 is 1 MiB and the 2 << 20 bytes below are 2 MiB, so the write stops halfway with
    // EFBIG, even for root.
    FileSizeLimit limit(1 << 20);
    ASSERT_TRUE(limit.Active());
    // The message names the file and the system's reason, for the user to act on.
    ExpectFailure<huebox::EWriteError>(target, std::string(2 << 20, 'x'), "Stream write error: " + target + ": File too large");
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST_F(ReplaceFileFailure, ReadOnlyFolderKeepsOldFile)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; covered by the other failures";
    ::chmod(folder.Path().c_str(), 0555);
    // Mode 0555 lets the folder be read but lets nothing be created in it, so the temporary cannot
    // be made.
    ExpectFailure<huebox::EFCreateError>(target, "#000000\r\n", "Cannot create file " + target);
    ::chmod(folder.Path().c_str(), 0755);
    // Write access is restored first, so listing and cleanup work.
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST_F(ReplaceFileFailure, MissingFolderNamesTheTarget)
{
    const std::string path = folder / "gone/edLstCol.Dat";
    // The message names the target, not a temporary beside it.
    ExpectFailure<huebox::EFCreateError>(path, "#000000\r\n", "Cannot create file " + path);
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST_F(ReplaceFileFailure, FailedRenameIsACreateError)
{
    // A folder (not empty) cannot be replaced by a file, not even by root.
    const std::string path = folder / "a folder";
    // A folder with a file in it cannot be renamed over, so only the last step of the replacement
    // fails.
    std::filesystem::create_directory(path);
    WriteBytes(folder / "a folder/inside", "x");
    ExpectFailure<huebox::EFCreateError>(path, "#000000\r\n", "Cannot create file " + path);
    // The folder's content stays untouched, and the entry check below shows that the written
    // temporary is gone.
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
    // An empty span gives an empty file, not an error.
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
    // The old file's 0640 is carried over to the new one.
    ReplaceFile(path, AsBytes("new"));
    EXPECT_EQ(PermissionsOf(path), 0640u);
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(ReplaceFile, NewFileGetsUmaskPermissions)
{
    TempFolder folder;
    const std::string path = folder / "new.txt";
    // The old umask is put back straight after, so other tests see it unchanged.
    const mode_t mask = ::umask(022);
    ReplaceFile(path, AsBytes("x"));
    ::umask(mask);
    EXPECT_EQ(PermissionsOf(path), 0644u);
}

// Nothing written reaches the target before Commit. It holds "old" while the stream is open and
// after the stream is destroyed, and the destroyed stream leaves no temporary.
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
    // "abcdef", then "XY" at offset 1 makes "aXYdef", and "!" at the end makes "aXYdef!".
    stream.WriteBuffer("abcdef", 6);
    stream.SetPosition(1);
    stream.WriteBuffer("XY", 2);
    stream.Seek(0, huebox::SeekOrigin::End);
    stream.WriteBuffer("!", 1);
    stream.Commit();
    EXPECT_EQ(ReadBytes(path), "aXYdef!");
    // A stream commits once; a second Commit throws.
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
    // An empty file reads as an empty result, not an error.
    EXPECT_TRUE(ReadWholeFile(path).empty());
}

TEST(ReadWholeFile, OpenErrorsNameThePath)
{
    TempFolder folder;
    // A missing file and the folder itself. An unreadable file is added below only for non-root
    // users, since root can read it.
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
            // Each failure names the path as given.
            EXPECT_EQ(error.Message(), "Cannot open file " + path);
        }
    }
}

} // namespace

// What a replaced file had beyond its bytes stays: its owner and group, its mode and its extended
// attributes (access control lists are kept as one of them).
TEST(ReplaceFile, KeepsOwnerGroupAndExtendedAttributes)
{
    TempFolder folder;
    const std::string path = folder / "edLstCol.Dat";
    WriteBytes(path, "old");
    ::chmod(path.c_str(), 0600);
    const bool root = ::geteuid() == 0;
    if (root) {
        // Only root may hand the file to another owner, so owner and group are checked only then.
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0); // a user's file, saved by a program run as root
    }
    // Not every file system takes user attributes; when setting one fails, its check is skipped.
    const bool attributes = ::setxattr(path.c_str(), "user.huebox.test", "kept", 4, 0) == 0;
    ReplaceFile(path, AsBytes("new"));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
    }
    if (attributes) {
        char value[8] = {};
        // getxattr returns the value's length, 4.
        EXPECT_EQ(::getxattr(path.c_str(), "user.huebox.test", value, sizeof value), 4);
        EXPECT_EQ(std::string(value), "kept");
    }
    EXPECT_EQ(ReadBytes(path), "new");
}

TEST(ReplaceFile, TheGroupNeverGainsWriteAccess)
{
    // A new file is never writable by the group, whatever the umask lets through.
    {
        TempFolder folder;
        const std::string path = folder / "new.txt";
        // Umask 002 would let the group write, yet the new file comes out 0644.
        const mode_t mask = ::umask(002);
        ReplaceFile(path, AsBytes("x"));
        ::umask(mask);
        EXPECT_EQ(PermissionsOf(path), 0644u);
    }
    // A file whose group the saving user may not keep: the new group does not get the old one's
    // write access. Only root can set the scene (a user's file with a group the user is not in).
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give the file a group its user is not in";
    TempFolder folder;
    const std::string path = folder / "huebox.pos";
    WriteBytes(path, "old");
    // The folder goes to the child's user, so the child can create files there.
    ASSERT_EQ(::chown(folder.Path().c_str(), 65534, 65534), 0);
    // The file's owner is the child's user and its group, 12345, is one the child will not be in;
    // the chmod below gives that group write access.
    ASSERT_EQ(::chown(path.c_str(), 65534, 12345), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    // The child drops to uid and gid 65534 before replacing. Its exit code says how far it got: 2
    // if dropping failed, 3 if ReplaceFile threw, 0 on success.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t none[1] = {65534};
        // setgroups and setgid come before setuid, because once the user ID is no longer root the
        // process may no longer change them.
        if (::setgroups(1, none) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        try {
            ReplaceFile(path, AsBytes("new"));
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    // The new file gets the child's own group, and the group write bit of 0664 is not carried over
    // to it, which leaves 0644.
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(ReplaceFileFailure, AFileItsOwnerMadeReadOnlyIsNotReplaced)
{
    // Root could write it; the owner's choice stands all the same.
    ::chmod(target.c_str(), 0444);
    // The owner's 0444 makes the replacement refuse, root or not.
    ExpectFailure<huebox::EFCreateError>(target, "#000000\r\n", "Cannot create file " + target);
    // The mode is left as the owner set it.
    EXPECT_EQ(PermissionsOf(target), 0444u);
    ExpectNoTemporaryLeft({"edLstCol.Dat"});
}

TEST(ReplaceFile, NamesAndFoldersNearTheSystemsLimits)
{
    // The temporary file's name is longer than the target's; it must fit wherever the target fits.
    TempFolder folder;
    // A target name of NAME_MAX bytes, the longest one folder entry may have, leaves no room for
    // anything added to it.
    const std::string longName = folder / std::string(NAME_MAX, 'b');
    ReplaceFile(longName, AsBytes("long name"));
    EXPECT_EQ(ReadBytes(longName), "long name");

    std::string deep = folder.Path().string();
    const std::string target = "edLstCol.Dat";
    // Components of up to 200 bytes grow the folder path until the full path comes within 40 bytes
    // of PATH_MAX - 1, each one cut short so the path does not pass that mark.
    while (deep.size() + 1 + target.size() < PATH_MAX - 1 - 40) {
        deep += "/" + std::string(std::min<std::size_t>(200, PATH_MAX - 2 - 40 - target.size() - deep.size() - 1), 'd');
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep.size();
    }
    // Two-byte "/e" steps then close the rest of the gap, so the final path ends near the limit.
    while (deep.size() + 1 + target.size() < PATH_MAX - 1) {
        deep += "/e";
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0) << deep.size();
    }
    const std::string path = deep + "/" + target;
    // The path must still be shorter than PATH_MAX for the system to take it.
    ASSERT_LT(path.size(), static_cast<std::size_t>(PATH_MAX));
    ReplaceFile(path, AsBytes("#336699\r\n"));
    EXPECT_EQ(ReadBytes(path), "#336699\r\n");
    // A second replacement, now over an existing file, must fit as well.
    ReplaceFile(path, AsBytes("#CCCC00\r\n"));
    EXPECT_EQ(ReadBytes(path), "#CCCC00\r\n");
}

TEST(ReplaceFile, TemporaryNamesAreKnownForTheirTarget)
{
    using huebox::IsTemporaryNameFor;
    // Both accepted forms: a dot, optionally the target's name, "tmp", digits, a dash and digits.
    EXPECT_TRUE(IsTemporaryNameFor(".edLstCol.Dat.tmp1234-0", "edLstCol.Dat"));
    EXPECT_TRUE(IsTemporaryNameFor(".tmp1234-17", "edLstCol.Dat"));
    // Another target's name does not match.
    EXPECT_FALSE(IsTemporaryNameFor(".edLstCol.Dat.tmp1234-0", "huebox.pos"));
    // The target itself is not a temporary.
    EXPECT_FALSE(IsTemporaryNameFor("edLstCol.Dat", "edLstCol.Dat"));
    // Missing digits, a non-digit or nothing after the dash is rejected.
    EXPECT_FALSE(IsTemporaryNameFor(".edLstCol.Dat.tmp-0", "edLstCol.Dat"));
    EXPECT_FALSE(IsTemporaryNameFor(".edLstCol.Dat.tmp12x-0", "edLstCol.Dat"));
    EXPECT_FALSE(IsTemporaryNameFor(".edLstCol.Dat.tmp12-", "edLstCol.Dat"));
}
