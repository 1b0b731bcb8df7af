// Writing keys: the exact bytes of the file after each kind of edit.

#include "ProfileTestFiles.h"

#include "platform/core/ProfileFile.h"

namespace huebox::test {
namespace {

// Adds nothing to ProfileFileTest; each test writes into its own empty temporary folder.
class ProfileWrite : public ProfileFileTest {};

TEST_F(ProfileWrite, FirstSaveCreatesTheFileWithKeysInWrittenOrder)
{
    // The file does not exist before the first write, so that write creates it with the section
    // header first.
    const std::string path = PathOf("huebox.pos");
    const char* const keys[][2] = {
        {"Flags", "0"},
        {"ShowCmd", "1"},
        {"PixelsPerInch", "96"},
        {"MinMaxPos(1024x768)", "-1,-1,-4,-4"},
        {"MinMaxPos", "-1,-1,-4,-4"},
        {"NormPos(1024x768)", "100,80,420,400"},
        {"NormPos", "100,80,420,400"},
        {"Visible", "0"},
    };
    // Each new key of the same section is appended after the section's last key, which keeps the
    // keys in the order they were written.
    for (const auto& [key, value] : keys)
        ASSERT_TRUE(WritePrivateProfileString("TColorSelectorForm", key, value, path)) << key;

    EXPECT_EQ(ReadBytes(path),
              "[TColorSelectorForm]\r\n"
              "Flags=0\r\n"
              "ShowCmd=1\r\n"
              "PixelsPerInch=96\r\n"
              "MinMaxPos(1024x768)=-1,-1,-4,-4\r\n"
              "MinMaxPos=-1,-1,-4,-4\r\n"
              "NormPos(1024x768)=100,80,420,400\r\n"
              "NormPos=100,80,420,400\r\n"
              "Visible=0\r\n");
    // Entries lists the whole folder, so any temporary file left by a write would appear next to
    // huebox.pos.
    EXPECT_EQ(Entries(), std::vector<std::string>{"huebox.pos"}); // no temporary left beside it
}

TEST_F(ProfileWrite, ExistingKeyChangesOnlyItsValueInItsLine)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path, "[Win]\r\nFlags=0\r\nShowCmd = 1\r\nNormPos=1,2,3,4\r\n");

    ASSERT_TRUE(WritePrivateProfileString("Win", "ShowCmd", "3", path));
    ASSERT_TRUE(WritePrivateProfileString("Win", "NormPos", "10,20,300,400", path));
    // An empty value keeps the key and leaves "Flags=" rather than removing the line.
    ASSERT_TRUE(WritePrivateProfileString("Win", "Flags", "", path));

    // Only the text after "=" changes; "ShowCmd = " keeps its blanks, and the other lines keep
    // their order.
    EXPECT_EQ(ReadBytes(path), "[Win]\r\nFlags=\r\nShowCmd = 3\r\nNormPos=10,20,300,400\r\n");
}

TEST_F(ProfileWrite, NamesMatchWithoutRegardToCaseAndKeepTheirSpelling)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path, "[tcolorselectorform]\r\nnormpos=1,2,3,4\r\n");

    // The section and key are found without regard to case, and the file keeps its own lowercase
    // spellings instead of taking the caller's.
    ASSERT_TRUE(WritePrivateProfileString("TColorSelectorForm", "NORMPOS", "5,6,7,8", path));

    EXPECT_EQ(ReadBytes(path), "[tcolorselectorform]\r\nnormpos=5,6,7,8\r\n");
    EXPECT_EQ(GetPrivateProfileString("TCOLORSELECTORFORM", "NormPos", "", path), "5,6,7,8");
}

TEST_F(ProfileWrite, NewKeyGoesAfterTheLastKeyOfAMiddleSection)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path,
               "[First]\r\none=1\r\n\r\n"
               "[Middle]\r\ntwo=2\r\n; a note\r\nthree=3\r\n\r\n\r\n"
               "[Last]\r\nfour=4\r\n");

    // The lowercase "middle" still finds [Middle].
    ASSERT_TRUE(WritePrivateProfileString("middle", "Five", "5", path));

    // The new line goes straight after "three=3", the last key line, so the comment line counts as
    // no key and both blank lines stay between [Middle] and [Last].
    EXPECT_EQ(ReadBytes(path),
              "[First]\r\none=1\r\n\r\n"
              "[Middle]\r\ntwo=2\r\n; a note\r\nthree=3\r\nFive=5\r\n\r\n\r\n"
              "[Last]\r\nfour=4\r\n");
}

TEST_F(ProfileWrite, NewKeyInASectionWithoutKeysFollowsItsHeader)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path, "[Empty]\r\n\r\n[Other]\r\nx=1\r\n");

    ASSERT_TRUE(WritePrivateProfileString("Empty", "k", "v", path));

    // With no key to follow, the new key goes right after the header, ahead of the blank line.
    EXPECT_EQ(ReadBytes(path), "[Empty]\r\nk=v\r\n\r\n[Other]\r\nx=1\r\n");
}

TEST_F(ProfileWrite, NewSectionGoesAtTheEndBehindABlankLine)
{
    struct Case {
        const char* before;
        const char* after;
    };
    // A last line without its CRLF gets one before the blank line; a file already ending in a
    // blank line gets no second one; an empty file gets no leading blank line.
    const Case cases[] = {
        {"[A]\r\nx=1\r\n", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        {"[A]\r\nx=1", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},        // last line without its ending
        {"[A]\r\nx=1\r\n\r\n", "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"}, // already blank: no second one
        {"", "[B]\r\nk=v\r\n"},                                     // an empty file
    };
    for (const Case& c : cases) {
        // Each case writes its own starting bytes over the same path before the edit.
        const std::string path = PathOf("a.ini");
        WriteBytes(path, c.before);
        ASSERT_TRUE(WritePrivateProfileString("B", "k", "v", path)) << c.before;
        EXPECT_EQ(ReadBytes(path), c.after) << c.before;
    }
}

TEST_F(ProfileWrite, LineFeedOnlyFileIsReadAndRewrittenWithCrLf)
{
    const std::string path = PathOf("a.ini");
    // Lines here end in LF alone.
    WriteBytes(path, "[Win]\nFlags=0\nShowCmd=1\n");

    EXPECT_EQ(GetPrivateProfileString("Win", "ShowCmd", "?", path), "1");
    ASSERT_TRUE(WritePrivateProfileString("Win", "Flags", "2", path));

    // The whole file comes back with CRLF endings, including the lines that were not edited.
    EXPECT_EQ(ReadBytes(path), "[Win]\r\nFlags=2\r\nShowCmd=1\r\n");
}

TEST_F(ProfileWrite, LinesTheReaderDoesNotUnderstandAreKeptAsTheyStand)
{
    const std::string path = PathOf("a.ini");
    // A byte order mark, text before any section, lines without "=", a value without a name, an
    // unclosed header, a lone CR inside a line, and a line holding only a tab.
    const std::string oddLines =
        "\xEF\xBB\xBF; written by hand\r\n"
        "stray line before any section\r\n"
        "orphan=before any section\r\n"
        "[Win]\r\n"
        "   # hash comment\r\n"
        "no equals sign here\r\n"
        "=value without a name\r\n"
        "[unclosed header\r\n"
        "odd\rcarriage return=x\r\n"
        "\t\r\n";
    WriteBytes(path, oddLines);

    ASSERT_TRUE(WritePrivateProfileString("Win", "Flags", "0", path));

    // The one key line ("odd\rcarriage return=x") is the last key of the section, so the new key
    // follows it; every other line is untouched.
    EXPECT_EQ(ReadBytes(path),
              "\xEF\xBB\xBF; written by hand\r\n"
              "stray line before any section\r\n"
              "orphan=before any section\r\n"
              "[Win]\r\n"
              "   # hash comment\r\n"
              "no equals sign here\r\n"
              "=value without a name\r\n"
              "[unclosed header\r\n"
              "odd\rcarriage return=x\r\n"
              "Flags=0\r\n"
              "\t\r\n");
    // A key above the first header belongs to no section, so it is not found under [Win].
    EXPECT_EQ(GetPrivateProfileString("Win", "orphan", "default", path), "default");
    // A line without "=" is not a key.
    EXPECT_EQ(GetPrivateProfileString("Win", "no equals sign here", "default", path), "default");
}

TEST_F(ProfileWrite, ByteOrderMarkDoesNotHideTheFirstSection)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path, "\xEF\xBB\xBF[Win]\r\nFlags=7\r\n");

    EXPECT_EQ(GetPrivateProfileString("Win", "Flags", "", path), "7");
    ASSERT_TRUE(WritePrivateProfileString("Win", "Flags", "8", path));
    // The byte order mark is kept in front of the header when the file is rewritten.
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[Win]\r\nFlags=8\r\n");
}

TEST_F(ProfileWrite, FirstOfDuplicateSectionsAndKeysIsTheOneReadAndWritten)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path, "[Win]\r\nk=1\r\nk=2\r\n[Win]\r\nk=3\r\nj=4\r\n");

    EXPECT_EQ(GetPrivateProfileString("Win", "k", "", path), "1");
    // "j" appears only in the second [Win], and only the first [Win] is searched, so it is not
    // found.
    EXPECT_EQ(GetPrivateProfileString("Win", "j", "none", path), "none");
    ASSERT_TRUE(WritePrivateProfileString("Win", "k", "9", path));
    // "j" is added to the first [Win] after its last key "k=2"; the second [Win] keeps its own
    // "j=4".
    ASSERT_TRUE(WritePrivateProfileString("Win", "j", "5", path));

    EXPECT_EQ(ReadBytes(path), "[Win]\r\nk=9\r\nk=2\r\nj=5\r\n[Win]\r\nk=3\r\nj=4\r\n");
}

TEST_F(ProfileWrite, NamesAndValuesThatWouldNotReadBackAreRefused)
{
    const std::string path = PathOf("a.ini");
    // The file is compared with these bytes after every refused call, to show it was never
    // touched.
    const std::string before = "[Win]\r\nk=1\r\n";
    WriteBytes(path, before);
    struct Case {
        std::string section, key, value;
    };
    // The string built with an explicit length of 9 keeps its NUL byte, which a plain C string
    // would end at.
    const Case cases[] = {
        {"Win", "k", "two\r\nlines"},
        {"Win", "k", "line\nfeed"},
        {"Win", "k", std::string("zero\0byte", 9)},
        {"Win", "a=b", "1"},
        {"Win", "", "1"},
        {"Win", "   ", "1"},
        {"", "k", "1"},
        {"Win", "[k]", "1"},
        {"Win", ";k", "1"},
        {"Win", "#k", "1"},
        {"W\nin", "k", "1"},
    };
    for (const Case& c : cases) {
        // Each of these calls must return false.
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, path)) << c.section << "/" << c.key;
        EXPECT_EQ(ReadBytes(path), before);
    }
}

TEST_F(ProfileWrite, WritingThroughASymbolicLinkReplacesTheFileItNames)
{
    const std::string target = PathOf("real.ini");
    const std::string link = PathOf("link.ini");
    WriteBytes(target, "[Win]\r\nk=1\r\n");
    // create_symlink(target, link) makes link.ini point at real.ini.
    std::filesystem::create_symlink(target, link);

    ASSERT_TRUE(WritePrivateProfileString("Win", "k", "2", link));

    // After the write, link.ini is still a link, and the target holds the new bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "[Win]\r\nk=2\r\n");
}

} // namespace
} // namespace huebox::test
