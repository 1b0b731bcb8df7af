// Links, pipes and devices where the program expects its own small files: a replacement writes
// through a link and refuses anything that is not a regular file; a reader neither blocks on a pipe
// nor floods on a device, and reads no further than its lines decide.
#include "platform/core/AtomicFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "platform/core/TextCodec.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <span>
#include <string>
#include <sys/stat.h>
#include <vector>

using huebox::ReplaceFile;

namespace {

// Views the string's bytes without copying; the span is valid only while the string lives.
std::span<const std::uint8_t> AsBytes(const std::string& text)
{
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// Copies into a vector so that whole lists can be compared.
std::vector<std::string> Lines(const huebox::TStringList& list) { return {list.begin(), list.end()}; }

// Bytes this process has read through read() so far (Linux's own count).
long long BytesReadSoFar()
{
    // Reads "key value" pairs from Linux's /proc/self/io until it finds "rchar:". It returns -1
    // when the file cannot be read or has no such key, and the caller then skips the byte check.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

TEST(ReplaceThroughLinks, ALinkStaysALinkAndItsTargetGetsTheBytes)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "elsewhere");
    // The real file lives in a subfolder, so the links and the file sit in different folders.
    const std::string target = folder / "elsewhere/colours.txt";
    WriteBytes(target, "old");
    ::chmod(target.c_str(), 0640);
    struct Case {
        const char* what;
        std::string link;
        std::string pointsTo;
    };
    // A link to the full path, a relative link, and a link to that relative link, each under its
    // own name.
    const Case cases[] = {
        {"absolute", folder / "absolute", target},
        {"relative", folder / "relative", "elsewhere/colours.txt"},
        {"a link to a link", folder / "chain", "relative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_symlink(c.pointsTo, c.link);
        ReplaceFile(c.link, AsBytes(std::string("new by ") + c.what));
        // The link itself is not replaced by a regular file and still points where it did.
        EXPECT_TRUE(std::filesystem::is_symlink(c.link));
        EXPECT_EQ(std::filesystem::read_symlink(c.link).string(), c.pointsTo);
        EXPECT_EQ(ReadBytes(target), std::string("new by ") + c.what);
        // The target keeps its 0640 through every replacement.
        EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms(0640));
    }
    // Written beside the target: nothing is left in either folder.
    auto here = folder.Entries();
    std::sort(here.begin(), here.end());
    EXPECT_EQ(here, (std::vector<std::string>{"absolute", "chain", "elsewhere", "relative"}));
    // The subfolder holds only the target, so no temporary was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "elsewhere"), {}), 1);
}

TEST(ReplaceThroughLinks, ADanglingLinkGetsItsTargetMade)
{
    TempFolder folder;
    const std::string link = folder / "edLstCol.Dat";
    // The link is made before its folder exists, so it points at a file that is not there yet.
    std::filesystem::create_symlink("kept/list.txt", link);
    std::filesystem::create_directory(folder.Path() / "kept");
    // The replacement creates the missing file through the link.
    ReplaceFile(link, AsBytes("#000000\r\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(folder / "kept/list.txt"), "#000000\r\n");
}

TEST(ReplaceThroughLinks, AnythingButARegularFileIsRefusedAndLeftInPlace)
{
    TempFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string deviceLink = folder / "to-null";
    std::filesystem::create_symlink("/dev/null", deviceLink);
    const std::string loop = folder / "loop";
    std::filesystem::create_symlink("loop", loop);
    std::filesystem::create_directory(folder.Path() / "empty folder");
    // A pipe, a link to a device, the device itself, a link to itself and an empty folder. Each
    // fails with a create error, both in ReplaceFile and in the stream's constructor.
    const std::string paths[] = {pipe, deviceLink, "/dev/null", loop, folder / "empty folder"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        try {
            ReplaceFile(path, AsBytes("bytes"));
            ADD_FAILURE() << "no error";
        } catch (const huebox::EFCreateError& error) {
            EXPECT_EQ(error.Message(), "Cannot create file " + path);
        }
        EXPECT_THROW(huebox::TAtomicFileStream stream(path), huebox::EFCreateError);
    }
    struct stat info {};
    // lstat looks at the pipe itself, which is still a pipe.
    ASSERT_EQ(::lstat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_TRUE(std::filesystem::is_symlink(deviceLink));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "empty folder"));
    // No temporary was left beside any of them.
    auto entries = folder.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"empty folder", "loop", "pipe", "to-null"}));
}

TEST(ReadPipesAndDevices, PipesAndDevicesAreNeitherWaitedOnNorRead)
{
    TempFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string zeros = folder / "zeros";
    std::filesystem::create_symlink("/dev/zero", zeros);
    // A pipe with no writer, a link to /dev/zero, and /dev/urandom; ReadWholeFile reports that it
    // cannot open each one.
    for (const std::string& path : {pipe, zeros, std::string("/dev/urandom")}) {
        SCOPED_TRACE(path);
        // A pipe without a writer would block open() for ever; /dev/zero never ends.
        try {
            huebox::ReadWholeFile(path);
            ADD_FAILURE() << "no error";
        } catch (const huebox::EFOpenError& error) {
            EXPECT_EQ(error.Message(), "Cannot open file " + path);
        }
        huebox::TStringList list;
        list.Add("kept");
        // LoadTextFile returns false instead of throwing and keeps the list's earlier content.
        EXPECT_FALSE(list.LoadTextFile(path, 12, 1 << 20));
        EXPECT_EQ(Lines(list), std::vector<std::string>{"kept"});
    }
}

TEST(LoadTextFile, ReadsOnlyTheLinesThatCanDecide)
{
    TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        int maxLines;
        std::vector<std::string> lines;
    };
    // One line more than maxLines is still read when there is one, so the caller can tell there
    // are too many. "\r\n" counts as a single ending, and reading stops at a zero byte, so "b"
    // ends that case even though more lines follow.
    const Case cases[] = {
        {"exactly as many", "a\r\nb\r\n", 2, {"a", "b"}},
        {"one more shows", "a\r\nb\r\nc\r\nd\r\n", 2, {"a", "b", "c"}},
        {"an empty extra line counts", "a\r\nb\r\n\r\n", 2, {"a", "b", ""}},
        {"CR LF split is one ending", "a\r\nb\r\n", 1, {"a", "b"}},
        {"lone CR and LF", "a\rb\nc", 5, {"a", "b", "c"}},
        {"ends at a zero byte", std::string("a\r\nb\0c\r\nd\r\n", 11), 2, {"a", "b"}},
        {"no ending on the last", "a\r\nb", 2, {"a", "b"}},
        {"empty", "", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder / "lines";
        WriteBytes(path, c.bytes);
        huebox::TStringList list;
        // Every case loads, the empty file too, which gives no lines.
        ASSERT_TRUE(list.LoadTextFile(path, c.maxLines, 1 << 20));
        EXPECT_EQ(Lines(list), c.lines);
    }
}

TEST(LoadTextFile, AHugeFileIsReadOnlyAsFarAsItsFirstLines)
{
    TempFolder folder;
    const std::string path = folder / "edLstCol.Dat";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = "#336699\r\n";
        // 2,000,000 lines of 9 bytes make 18,000,000 bytes.
        for (int i = 0; i < 2'000'000; ++i) // 18 MB
            out << line;
    }
    huebox::TStringList list;
    const long long before = BytesReadSoFar();
    ASSERT_TRUE(list.LoadTextFile(path, 12, 1 << 20));
    // The difference covers only the read() calls made during the load.
    const long long read = BytesReadSoFar() - before;
    EXPECT_EQ(list.Count(), 13) << "the thirteenth line says there are too many";
    // When /proc/self/io gave no figure, only the line count is checked.
    if (before >= 0) {
        // Under 65536 bytes read, a tiny part of the 18 MB.
        EXPECT_LT(read, 65536) << "bytes read";
    }
}

TEST(LoadTextFile, LinesRunningPastTheCapAreNoFileOfOurs)
{
    TempFolder folder;
    const std::string path = folder / "branding";
    // A 9-byte first line, then 5000 bytes with no ending.
    WriteBytes(path, "caption\r\n" + std::string(5000, 'x'));
    huebox::TStringList list;
    list.Add("kept");
    // With 4096 the long line fails the load, and the list keeps "kept".
    EXPECT_FALSE(list.LoadTextFile(path, 2, 4096));
    EXPECT_EQ(Lines(list), std::vector<std::string>{"kept"});
    // With 8192 the same file loads as two lines.
    EXPECT_TRUE(list.LoadTextFile(path, 2, 8192));
    EXPECT_EQ(list.Count(), 2);
}

// Pipes and devices make LoadTextFile return false, but a regular file without read access still
// throws EFOpenError.
TEST(LoadTextFile, UnreadableIsStillAnOpenError)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    TempFolder folder;
    const std::string path = folder / "unreadable";
    WriteBytes(path, "x");
    ::chmod(path.c_str(), 0);
    huebox::TStringList list;
    try {
        list.LoadTextFile(path, 12, 1 << 20);
        ADD_FAILURE() << "no error";
    } catch (const huebox::EFOpenError& error) {
        EXPECT_EQ(error.Message(), "Cannot open file " + path);
    }
}

// Bytes that are valid UTF-8 stay as they are. Otherwise every byte is converted from
// Windows-1252, even the parts that were valid UTF-8 on their own.
TEST(FileText, Utf8WhenValidOtherwiseWindows1252)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"ASCII", "Sold by us", "Sold by us"},
        {"UTF-8 stays", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xA8"},
        {"Latin-1 letters", "caf\xE9", "caf\xC3\xA9"},
        {"the Windows-only range", "\x80\x85\x99\x9F", "\xE2\x82\xAC\xE2\x80\xA6\xE2\x84\xA2\xC5\xB8"},
        {"undefined in 1252", "\x81\x8D", "\xC2\x81\xC2\x8D"},
        {"one bad byte makes all of it 1252", "\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9"},
        {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"cut short", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(huebox::FileTextToUtf8(c.bytes), c.text);
        EXPECT_TRUE(huebox::IsValidUtf8(huebox::FileTextToUtf8(c.bytes)));
        // The result is always valid UTF-8, so converting it again changes nothing.
        EXPECT_EQ(huebox::FileTextToUtf8(huebox::FileTextToUtf8(c.bytes)), c.text) << "read again, the same text";
    }
}

TEST(FileText, AFileIsReadOneWayAndWrittenBackAsUtf8)
{
    TempFolder folder;
    const std::string path = folder / "ed~.dlx";
    // The file's bytes are not valid UTF-8, so they are read as Windows-1252.
    WriteBytes(path, "Verkauf durch M\xFC" "ller\r\nhttps://m\xFC" "ller.example/\r\n");
    huebox::TStringList list;
    ASSERT_TRUE(list.LoadTextFile(path, 2, 1 << 20));
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"Verkauf durch M\xC3\xBCller", "https://m\xC3\xBCller.example/"}));
    // SaveToFile writes UTF-8, and loading that gives the same lines.
    list.SaveToFile(path);
    huebox::TStringList again;
    ASSERT_TRUE(again.LoadTextFile(path, 2, 1 << 20));
    EXPECT_EQ(Lines(again), Lines(list));
}

} // namespace
