// The recent colours: their file, the defaults, and what a pick does to them.
#include "MainWindowFixture.h"

#include "platform/core/Exceptions.h"

#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace huebox;

namespace {

// The twelve colours shown whenever the file is missing or rejected, in this order. The tests
// compare them as exact strings, so their mixed letter case must match what the window holds.
const std::vector<std::string> kDefaults{"#ff0000", "#ff00FF", "#0000CC", "#009900", "#FFFF00", "#FF9933",
                                         "#990000", "#CC00CC", "#66FF00", "#66FFFF", "#6600FF", "#000000"};

// Copies the list into a std::vector so that a whole list can be compared and printed in one
// EXPECT_EQ.
std::vector<std::string> Lines(const TStringList& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

// The ending follows every line, the last one too: Joined({"#336699", "#CCCC00"}, "\r\n") is
// "#336699\r\n#CCCC00\r\n". An empty vector gives an empty string.
std::string Joined(const std::vector<std::string>& lines, const std::string& ending)
{
    std::string out;
    for (const auto& line : lines)
        out += line + ending;
    return out;
}

// Gives the first line followed by "#000011" up to "#000021" (10 + i for i from 1 to 11). A valid
// first line therefore makes a valid twelve-line list, and a case can vary that one line.
std::vector<std::string> Twelve(const std::string& first)
{
    std::vector<std::string> lines{first};
    for (int i = 1; i < 12; ++i)
        lines.push_back("#0000" + std::to_string(10 + i));
    return lines;
}

} // namespace

// Each case starts from no file, writes the given bytes if there are any, and opens the window. It
// then expects either the file's twelve lines or the defaults, with no error reported either way.
TEST_F(MainWindowTest, RecentFileCases)
{
    const std::vector<std::string> twelve = Twelve("#123456");
    // The first eleven of the twelve, one line short of a list.
    const std::vector<std::string> eleven(twelve.begin(), twelve.end() - 1);
    // Kept with LF endings, so cutting its final byte leaves a last line without an ending.
    const std::string twelveLf = Joined(twelve, "\n");
    // Resizing to 12 adds eleven empty strings, so the joined text has twelve lines, all but the
    // first empty.
    std::vector<std::string> withEmpties{"#336699"};
    withEmpties.resize(12);
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<std::string> list;
    };
    const std::string twelveCrLf = Joined(Twelve("#123456"), "\r\n");
    // Changes one line, counted from zero, of an otherwise valid CR LF list, so the case can fail
    // only through that line.
    auto withLine = [](int index, const std::string& line) {
        std::vector<std::string> lines = Twelve("#123456");
        lines[static_cast<std::size_t>(index)] = line;
        return Joined(lines, "\r\n");
    };
    // Either line ending, a last line without one, lower-case digits and one byte-order mark are
    // accepted; anything else gives the defaults. In "zero byte cuts the file" the zero goes in at
    // byte 9, just after "#123456\r\n", so only one line is read and the count fails.
    const std::vector<Case> cases{
        {"missing", std::nullopt, kDefaults},
        {"twelve with CR LF", twelveCrLf, Twelve("#123456")},
        {"last line without ending", twelveLf.substr(0, twelveLf.size() - 1), twelve},
        {"lone CR endings", Joined(Twelve("#123456"), "\r"), Twelve("#123456")},
        {"lower-case digits", Joined(Twelve("#abcdef"), "\r\n"), Twelve("#abcdef")},
        // Editors on Windows put a byte-order mark before UTF-8 text.
        {"byte-order mark", "\xEF\xBB\xBF" + twelveCrLf, Twelve("#123456")},
        {"byte-order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBF" + twelveCrLf, kDefaults},
        // Every line must be a colour code, not just the first.
        {"twelve with empties", Joined(withEmpties, "\r\n"), kDefaults},
        {"a later line not hexadecimal", withLine(5, "#GGGGGG"), kDefaults},
        {"markup on a later line", withLine(2, "<img src=x onerror=alert(1)>"), kDefaults},
        {"a 500 KB later line", withLine(11, "#" + std::string(500'000, 'A')), kDefaults},
        {"a code too short", withLine(7, "#12345"), kDefaults},
        {"a code too long", withLine(7, "#1234567"), kDefaults},
        {"a blank after a code", withLine(3, "#123456 "), kDefaults},
        {"eleven", Joined(eleven, "\r\n"), kDefaults},
        {"thirteen", twelveCrLf + "#FFFFFF\r\n", kDefaults},
        {"first without #", Joined(Twelve("123456"), "\r\n"), kDefaults},
        {"zero byte cuts the file", std::string(twelveCrLf).insert(9, std::string(1, '\0')), kDefaults},
        {"empty", std::string(), kDefaults},
        {"binary", std::string("\x89PNG\r\n\x1a\n\xff\xfe", 10), kDefaults},
        {"UTF-8 text", Joined(Twelve("#caf\xC3\xA9 \xE2\x82\xAC"), "\r\n"), kDefaults},
        {"thirteen of a million", Joined(std::vector<std::string>(1'000'000, "#336699"), "\r\n"), kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing first keeps the previous case's file out of a case that has none; when no file
        // exists, std::remove fails and that is ignored.
        std::remove((Folder() + "edLstCol.Dat").c_str());
        if (c.file)
            WriteFile("edLstCol.Dat", *c.file);
        Open(false);
        EXPECT_EQ(Lines(*form->RecentColors), c.list);
        // A rejected file is quietly replaced by the defaults, not reported.
        EXPECT_TRUE(errors.empty());
        // Closing the window here lets the next Open load the file afresh.
        Destroy();
    }
}

TEST_F(MainWindowTest, AFolderInPlaceOfTheFileGivesTheDefaults)
{
    // A folder where the file should be is neither read nor reported; only the defaults show.
    ASSERT_EQ(mkdir((Folder() + "edLstCol.Dat").c_str(), 0755), 0);
    Open(false);
    EXPECT_EQ(Lines(*form->RecentColors), kDefaults);
}

TEST_F(MainWindowTest, APipeOrADeviceInPlaceOfTheFileGivesTheDefaultsAtOnce)
{
    const std::string path = Folder() + "edLstCol.Dat";
    // Each maker puts a different non-regular file at the path, and the loop removes the previous
    // one first.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, // opening it to read would wait for a writer
        [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }, // reading it would never end
    };
    for (const auto& make : makers) {
        std::remove(path.c_str());
        make();
        // The test can only finish if Open leaves both the pipe and the device alone.
        Open(false);
        EXPECT_EQ(Lines(*form->RecentColors), kDefaults);
        EXPECT_TRUE(errors.empty());
        Destroy();
    }
}

TEST_F(MainWindowTest, NoFileIsWrittenUntilANewColourIsPicked)
{
    Open();
    form->AddRecentColor("#FF0000"); // "#ff0000" is a default: nothing changes
    EXPECT_EQ(Lines(*form->RecentColors), kDefaults);
    // Still empty: picking a colour the list already holds, in another letter case, writes
    // nothing.
    EXPECT_EQ(ReadFile("edLstCol.Dat"), "");

    // A new colour goes in front and pushes the last default, "#000000", out.
    form->AddRecentColor("#FF9966");
    std::vector<std::string> expected{"#FF9966"};
    expected.insert(expected.end(), kDefaults.begin(), kDefaults.end() - 1);
    EXPECT_EQ(Lines(*form->RecentColors), expected);
    // The file holds the same twelve lines, with CR LF after each one, the last included.
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(expected, "\r\n"));

    // This differs from the front entry only in letter case, so it counts as the same colour and
    // the file stays as it was.
    form->AddRecentColor("#ff9966");
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(expected, "\r\n"));
}

TEST_F(MainWindowTest, ListSurvivesARestart)
{
    Open();
    form->AddRecentColor("#336699");
    form->AddRecentColor("#CCCC00");
    // Destroy and Open make a fresh window that can know the picks only from the file; the newest
    // pick comes first.
    Destroy();
    Open();
    EXPECT_EQ((*form->RecentColors)[0], "#CCCC00");
    EXPECT_EQ((*form->RecentColors)[1], "#336699");
}

TEST_F(MainWindowTest, SaveFailureIsReportedAndTheRowAlreadyHoldsTheColour)
{
    Open();
    // Points the save into a folder that does not exist, so creating the file fails.
    form->RecentColorsFile = Folder() + "missing-folder/edLstCol.Dat";
    try {
        form->AddRecentColor("#336699");
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        // The error names the path the save went to.
        EXPECT_EQ(error.Message(), "Cannot create file " + form->RecentColorsFile);
    }
    // The row is updated before the save fails, so the pick still shows.
    EXPECT_EQ((*form->RecentColors)[0], "#336699");
}

TEST_F(MainWindowTest, AnOldFileSurvivesAFailedSave)
{
    WriteFile("edLstCol.Dat", Joined(Twelve("#123456"), "\r\n"));
    Open();
    // A read-only folder keeps a new file from being created in it, so the save must fail.
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    if (geteuid() == 0) {
        // Write access comes back before skipping, so the fixture can clear the folder.
        chmod(Folder().c_str(), 0755);
        GTEST_SKIP() << "root writes into read-only folders";
    }
    EXPECT_THROW(form->AddRecentColor("#336699"), Exception);
    // Restored as soon as the throw is checked, so the rest of the test and the cleanup work in a
    // writable folder.
    chmod(Folder().c_str(), 0755);
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(Twelve("#123456"), "\r\n"));
}

TEST_F(MainWindowTest, AByteOrderMarkIsNotWrittenBack)
{
    // The file opens with a byte-order mark, which the reader accepts.
    WriteFile("edLstCol.Dat", "\xEF\xBB\xBF" + Joined(Twelve("#123456"), "\r\n"));
    Open();
    form->AddRecentColor("#336699");
    std::vector<std::string> expected = Twelve("#123456");
    expected.insert(expected.begin(), "#336699");
    expected.pop_back();
    // The saved list is the new pick followed by the first eleven old lines ("#123456" to
    // "#000020"), and it starts with "#336699", not with the mark.
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(expected, "\r\n"));
}

namespace {
// Saves a list as another copy of the program does: a new file renamed over the old one.
void SaveAsAnotherCopy(const std::string& path, const std::vector<std::string>& lines)
{
    // The list is written whole under path + ".other" and then renamed over the target, so a
    // reader sees either the old file or the new one. The unnamed ofstream closes at the end of
    // its statement, before the rename.
    const std::string temporary = path + ".other";
    std::ofstream(temporary, std::ios::binary) << Joined(lines, "\r\n");
    ASSERT_EQ(std::rename(temporary.c_str(), path.c_str()), 0);
}
} // namespace

TEST_F(MainWindowTest, TwoCopiesKeepEachOthersPicks)
{
    // A picks #FFFFCC, B picks #FFFF99, A picks #FFFF66: all three are in the list, newest first.
    Open();
    form->AddRecentColor("#FFFFCC");
    // What the other copy saves is its pick in front of this copy's list, less this list's last
    // line.
    std::vector<std::string> other = Lines(*form->RecentColors);
    other.insert(other.begin(), "#FFFF99");
    other.pop_back();
    SaveAsAnotherCopy(Folder() + "edLstCol.Dat", other);
    // The file is read before adding, so the other copy's pick survives: the list runs "#FFFF66",
    // "#FFFF99", "#FFFFCC", then the first nine defaults.
    form->AddRecentColor("#FFFF66");
    std::vector<std::string> expected = other;
    expected.insert(expected.begin(), "#FFFF66");
    expected.pop_back();
    EXPECT_EQ(Lines(*form->RecentColors), expected);
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(expected, "\r\n"));

    // A pick that the other copy's list already holds changes nothing, but the row is the file's.
    std::vector<std::string> third = expected;
    // Rotating moves "#FFFF66" to the end, giving "#FFFF99", "#FFFFCC", nine defaults, "#FFFF66".
    std::rotate(third.begin(), third.begin() + 1, third.end());
    SaveAsAnotherCopy(Folder() + "edLstCol.Dat", third);
    // "#FFFF99" is already in the file's list, so the list taken is the file's as it stands, with
    // nothing moved to the front.
    form->AddRecentColor("#FFFF99");
    EXPECT_EQ(Lines(*form->RecentColors), third);

    // What the other copy leaves that is no list does not replace ours; our next pick saves ours.
    WriteFile("edLstCol.Dat", "garbage\r\n");
    // The garbage is no valid list, so this copy keeps its own. The new pick goes in front of the
    // list read last, whose first line, "#FFFF99", becomes second.
    form->AddRecentColor("#000033");
    EXPECT_EQ(Lines(*form->RecentColors)[1], third[0]);
    // The first nine bytes are the new pick and its CR LF, so this copy's list was written over
    // the garbage.
    EXPECT_EQ(ReadFile("edLstCol.Dat").substr(0, 9), "#000033\r\n");
}

TEST_F(MainWindowTest, ARunningCopyShowsTheRowAnotherCopySaved)
{
    Open();
    form->AddRecentColor("#FFFFCC");
    std::vector<std::string> other = Lines(*form->RecentColors);
    other.insert(other.begin(), "#FFFF99");
    other.pop_back();
    SaveAsAnotherCopy(Folder() + "edLstCol.Dat", other);
    // Waits at most 500 times 10 ms, about five seconds. qWait runs Qt's event loop, so the window
    // can notice the file change and reload.
    for (int i = 0; i < 500 && Lines(*form->RecentColors) != other; ++i)
        QTest::qWait(10);
    EXPECT_EQ(Lines(*form->RecentColors), other);
    // The row's page is built from the new list.
    std::string page;
    // The page's lines are joined so the colour can be found anywhere in them.
    for (const std::string& line : *form->PageLines)
        page += line;
    EXPECT_NE(page.find("#FFFF99"), std::string::npos);
}

TEST_F(MainWindowTest, AnUnreadableListIsLeftAloneAndTheRowWorksForTheRun)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file (faults.recent_unreadable runs this as a user)";
    const std::string list = Joined(Twelve("#123456"), "\r\n");
    WriteFile("edLstCol.Dat", list);
    // Mode 0 makes opening fail with permission denied for any user but root, hence the skip
    // above.
    ASSERT_EQ(chmod((Folder() + "edLstCol.Dat").c_str(), 0), 0);
    Open();
    // Exactly one error comes at open, naming the path and the system's reason.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot open file " + Folder() + "edLstCol.Dat (Permission denied); the colours picked now "
                         "will not be kept");
    EXPECT_EQ(Lines(*form->RecentColors), kDefaults);
    // Picks still go in front of the in-memory list for the rest of the run.
    form->AddRecentColor("#336699");
    form->AddRecentColor("#CCCC00");
    EXPECT_EQ((*form->RecentColors)[0], "#CCCC00");
    EXPECT_EQ((*form->RecentColors)[1], "#336699");
    // The picks bring no further error.
    EXPECT_EQ(errors.size(), 1u);
    chmod((Folder() + "edLstCol.Dat").c_str(), 0600);
    // With read access back, the file still holds its original bytes: the picks did not replace
    // it.
    EXPECT_EQ(ReadFile("edLstCol.Dat"), list);
}
