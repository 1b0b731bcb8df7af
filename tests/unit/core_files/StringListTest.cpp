/*
 * Checks how TStringList splits text into lines: CR, LF and CR LF each end a line, a zero byte
 * ends the text, and a last line without an ending still counts. A table of cases drives a
 * parameterised suite twice, once through SetText and once through LoadFromFile on a file holding
 * the same bytes, so both paths must agree. Further tests cover CR LF output from Text and
 * SaveToFile, IndexOf ignoring case for ASCII letters only, index bounds, and load and save errors
 * that name the full path while the list keeps its lines.
 */
#include "platform/core/Exceptions.h"
#include "platform/core/StringList.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

using huebox::TStringList;

namespace {

// Copies the lines through the list's iterators, so whole lists can be compared with EXPECT_EQ
// against plain vectors.
std::vector<std::string> Lines(const TStringList& list) { return std::vector<std::string>(list.begin(), list.end()); }

struct ReadingCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

// The rows with a zero byte use the pointer-and-length string constructor. Built from a plain
// literal, the string would stop at the zero, and the bytes after it would never reach SetText or
// the file.
const ReadingCase kReadingCases[] = {
    {"empty text gives no lines", "", {}},
    {"last line without ending counts", "#336699", {"#336699"}},
    {"CR LF ends a line", "a\r\nb\r\n", {"a", "b"}},
    {"lone CR ends a line", "a\rb\r", {"a", "b"}},
    {"lone LF ends a line", "a\nb\n", {"a", "b"}},
    {"mixed endings", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
    {"LF then CR is two endings", "a\n\rb", {"a", "", "b"}},
    {"CR CR LF is two endings", "a\r\r\nb", {"a", "", "b"}},
    {"empty lines kept", "\r\n\r\n", {"", ""}},
    {"a lone ending is one empty line", "\n", {""}},
    {"zero byte ends the text", std::string("a\r\nb\0c\r\nd\r\n", 12), {"a", "b"}},
    {"zero byte right after an ending", std::string("a\r\n\0b", 5), {"a"}},
    {"zero byte first gives no lines", std::string("\0a\r\n", 4), {}},
    {"8-bit bytes kept as they are", "caf\xE9\r\n\xFF", {"caf\xE9", "\xFF"}},
    {"spaces and tabs are part of a line", " a \t\r\n", {" a \t"}},
};

// gtest prints this case name in failure messages instead of the raw bytes of the row.
void PrintTo(const ReadingCase& row, std::ostream* out) { *out << row.name; }

class StringListReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(StringListReading, SplitsTextIntoLines)
{
    TStringList list;
    // A line is added before SetText, so a SetText that appended rather than replaced would fail
    // every row.
    list.Add("left over from before");
    list.SetText(GetParam().text);
    EXPECT_EQ(Lines(list), GetParam().lines);
}

TEST_P(StringListReading, LoadFromFileReadsTheSameLines)
{
    TempFolder folder;
    const std::string path = folder / "lines.txt";
    // The file holds exactly the row's bytes, including any zero byte or lone CR, so LoadFromFile
    // meets the same input as SetText.
    WriteBytes(path, GetParam().text);
    TStringList list;
    list.LoadFromFile(path);
    EXPECT_EQ(Lines(list), GetParam().lines);
}

// gtest test names allow only letters, digits and underscores, so every other character becomes
// '_'. For example, "CR LF ends a line" becomes CR_LF_ends_a_line. The names in the table must
// stay distinct after this mapping.
INSTANTIATE_TEST_SUITE_P(Rules, StringListReading, testing::ValuesIn(kReadingCases),
                         [](const testing::TestParamInfo<ReadingCase>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(StringList, TwelveLinesWithoutFinalEndingStayTwelve)
{
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += (i ? "\r\n#00000" : "#00000") + std::to_string(i % 10);
    TStringList list;
    list.SetText(text);
    ASSERT_EQ(list.Count(), 12);
    EXPECT_EQ(list[11], "#000001");
}

TEST(StringList, TextEndsEveryLineWithCrLf)
{
    TStringList list;
    // An empty list gives empty text, not a lone CR LF. Every line, even an empty one, is followed
    // by CR LF.
    EXPECT_EQ(list.Text(), "");
    list.Add("#ff0000");
    list.Add("");
    list.Add("#000000");
    EXPECT_EQ(list.Text(), "#ff0000\r\n\r\n#000000\r\n");
}

TEST(StringList, SaveToFileWritesExactBytesAndLoadsBack)
{
    TempFolder folder;
    const std::string path = folder / "edLstCol.Dat";
    // The old content is longer than the new one, so a save that only overwrote the start would
    // leave a tail. Entries() later shows that the save leaves only the target file in the folder.
    WriteBytes(path, "an older and much longer content that must go entirely\n");
    TStringList list;
    list.Add("#FF9966");
    list.Add("#ff00FF");
    list.SaveToFile(path);
    EXPECT_EQ(ReadBytes(path), "#FF9966\r\n#ff00FF\r\n");

    TStringList loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(Lines(loaded), Lines(list));
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"edLstCol.Dat"});
}

TEST(StringList, IndexOfIgnoresAsciiCaseOnly)
{
    TStringList list;
    list.Add("#ff0000");
    list.Add("#ff00FF");
    list.Add("#FF00ff");
    list.Add("caf\xC9");
    // Only ASCII letters compare without regard to case. The first of several equal entries wins,
    // and a prefix or a longer string is no match. 0xC9 and 0xE9 differ only in bit 0x20, as ASCII
    // case pairs do, yet they still count as different.
    EXPECT_EQ(list.IndexOf("#FF0000"), 0);
    EXPECT_EQ(list.IndexOf("#FF00FF"), 1); // the first of two equal entries
    EXPECT_EQ(list.IndexOf("#ff000"), -1);
    EXPECT_EQ(list.IndexOf("#ff00000"), -1);
    EXPECT_EQ(list.IndexOf("CAF\xC9"), 3);
    EXPECT_EQ(list.IndexOf("caf\xE9"), -1); // bytes above 127 are not letters here
    EXPECT_EQ(TStringList().IndexOf(""), -1);
}

TEST(StringList, InsertAndDeleteKeepOrder)
{
    TStringList list;
    // Add returns the new line's index. Insert at an index equal to Count appends: with "a", "b"
    // in the list, Insert(2, "d") adds at the end, and Insert(2, "c") then goes before "d".
    EXPECT_EQ(list.Add("b"), 0);
    list.Insert(0, "a");
    list.Insert(2, "d");
    list.Insert(2, "c");
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"a", "b", "c", "d"}));
    list.Delete(3);
    list.Delete(0);
    EXPECT_EQ(Lines(list), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(list.Strings(1), "c");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(StringList, IndexOutOfRangeRaises)
{
    TStringList list;
    list.Add("a");
    try {
        // With one line, Insert accepts 0..1, so 2 is out of bounds and the message carries the
        // index. Delete and Strings accept only 0..Count-1, and no failed call changes the list.
        list.Insert(2, "x");
        FAIL() << "no error";
    } catch (const huebox::Exception& error) {
        EXPECT_STREQ(error.what(), "List index out of bounds (2)");
    }
    EXPECT_THROW(list.Insert(-1, "x"), huebox::Exception);
    EXPECT_THROW(list.Delete(1), huebox::Exception);
    EXPECT_THROW(list.Strings(1), huebox::Exception);
    EXPECT_EQ(list.Count(), 1);
}

// Loading errors name the full path; the list keeps what it held.
class StringListLoadErrors : public testing::Test {
protected:
    // The list holds a line before the load, so the check after the catch shows that a failed
    // LoadFromFile leaves the existing lines in place.
    void ExpectOpenError(const std::string& path)
    {
        TStringList list;
        list.Add("kept");
        try {
            list.LoadFromFile(path);
            FAIL() << "no error for " << path;
        } catch (const huebox::EFOpenError& error) {
            EXPECT_EQ(error.Message(), "Cannot open file " + path);
        }
        EXPECT_EQ(Lines(list), std::vector<std::string>{"kept"});
    }
    TempFolder folder;
};

TEST_F(StringListLoadErrors, MissingFile) { ExpectOpenError(folder / "edLstCol.Dat"); }

TEST_F(StringListLoadErrors, Folder) { ExpectOpenError(folder.Path().string()); }

TEST_F(StringListLoadErrors, UnreadableFile)
{
    // chmod 0 takes away every permission, which stops the owner but not a process with effective
    // user 0.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permission bits";
    const std::string path = folder / "edLstCol.Dat";
    WriteBytes(path, "#000000\r\n");
    ::chmod(path.c_str(), 0);
    ExpectOpenError(path);
}

TEST(StringList, SaveToFileInMissingFolderRaisesCreateError)
{
    TempFolder folder;
    // The file's folder does not exist, so saving fails at creation with EFCreateError rather than
    // EFOpenError.
    const std::string path = folder / "no such folder/edLstCol.Dat";
    TStringList list;
    list.Add("#000000");
    try {
        list.SaveToFile(path);
        FAIL() << "no error";
    } catch (const huebox::EFCreateError& error) {
        EXPECT_EQ(error.Message(), "Cannot create file " + path);
    }
}

} // namespace
