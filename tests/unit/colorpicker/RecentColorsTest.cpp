// The recent colours: their file, the defaults, and what a pick does to them.
#include "MainWindowFixture.h"

#include "platform/core/Exceptions.h"

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace huebox;

namespace {

const std::vector<std::string> kDefaults{"#ff0000", "#ff00FF", "#0000CC", "#009900", "#FFFF00", "#FF9933",
                                         "#990000", "#CC00CC", "#66FF00", "#66FFFF", "#6600FF", "#000000"};

std::vector<std::string> Lines(const TStringList& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

std::string Joined(const std::vector<std::string>& lines, const std::string& ending)
{
    std::string out;
    for (const auto& line : lines)
        out += line + ending;
    return out;
}

std::vector<std::string> Twelve(const std::string& first)
{
    std::vector<std::string> lines{first};
    for (int i = 1; i < 12; ++i)
        lines.push_back("#0000" + std::to_string(10 + i));
    return lines;
}

} // namespace

TEST_F(MainWindowTest, RecentFileCases)
{
    const std::vector<std::string> twelve = Twelve("#123456");
    const std::vector<std::string> eleven(twelve.begin(), twelve.end() - 1);
    const std::string twelveLf = Joined(twelve, "\n");
    std::vector<std::string> withEmpties{"#336699"};
    withEmpties.resize(12);
    struct Case {
        const char* name;
        std::optional<std::string> file;
        std::vector<std::string> list;
    };
    const std::vector<Case> cases{
        {"missing", std::nullopt, kDefaults},
        {"twelve with CR LF", Joined(Twelve("#123456"), "\r\n"), Twelve("#123456")},
        {"last line without ending", twelveLf.substr(0, twelveLf.size() - 1), twelve},
        {"lone CR endings", Joined(Twelve("#123456"), "\r"), Twelve("#123456")},
        {"twelve with empties", Joined(withEmpties, "\r\n"), withEmpties},
        {"eleven", Joined(eleven, "\r\n"), kDefaults},
        {"thirteen", Joined(Twelve("#123456"), "\r\n") + "#FFFFFF\r\n", kDefaults},
        {"first without #", Joined(Twelve("123456"), "\r\n"), kDefaults},
        {"zero byte cuts the file", Joined(Twelve("#123456"), "\r\n").insert(9, std::string(1, '\0')), kDefaults},
        {"empty", std::string(), kDefaults},
        {"binary", std::string("\x89PNG\r\n\x1a\n\xff\xfe", 10), kDefaults},
        // Text is UTF-8 when all of it is, otherwise Windows-1252, as for every small file.
        {"UTF-8 text", Joined(Twelve("#caf\xC3\xA9 \xE2\x82\xAC"), "\r\n"), Twelve("#caf\xC3\xA9 \xE2\x82\xAC")},
        {"Windows-1252 text", Joined(Twelve("#caf\xE9 \x80"), "\r\n"), Twelve("#caf\xC3\xA9 \xE2\x82\xAC")},
        {"thirteen of a million", Joined(std::vector<std::string>(1'000'000, "#336699"), "\r\n"), kDefaults},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove((Folder() + "edLstCol.Dat").c_str());
        if (c.file)
            WriteFile("edLstCol.Dat", *c.file);
        Open(false);
        EXPECT_EQ(Lines(*form->RecentColors), c.list);
        EXPECT_TRUE(errors.empty());
        Destroy();
    }
}

TEST_F(MainWindowTest, AFolderInPlaceOfTheFileGivesTheDefaults)
{
    ASSERT_EQ(mkdir((Folder() + "edLstCol.Dat").c_str(), 0755), 0);
    Open(false);
    EXPECT_EQ(Lines(*form->RecentColors), kDefaults);
}

TEST_F(MainWindowTest, APipeOrADeviceInPlaceOfTheFileGivesTheDefaultsAtOnce)
{
    const std::string path = Folder() + "edLstCol.Dat";
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, // opening it to read would wait for a writer
        [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }, // reading it would never end
    };
    for (const auto& make : makers) {
        std::remove(path.c_str());
        make();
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
    EXPECT_EQ(ReadFile("edLstCol.Dat"), "");

    form->AddRecentColor("#FF9966");
    std::vector<std::string> expected{"#FF9966"};
    expected.insert(expected.end(), kDefaults.begin(), kDefaults.end() - 1);
    EXPECT_EQ(Lines(*form->RecentColors), expected);
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(expected, "\r\n"));

    form->AddRecentColor("#ff9966");
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(expected, "\r\n"));
}

TEST_F(MainWindowTest, ListSurvivesARestart)
{
    Open();
    form->AddRecentColor("#336699");
    form->AddRecentColor("#CCCC00");
    Destroy();
    Open();
    EXPECT_EQ((*form->RecentColors)[0], "#CCCC00");
    EXPECT_EQ((*form->RecentColors)[1], "#336699");
}

TEST_F(MainWindowTest, SaveFailureIsReportedAndTheRowAlreadyHoldsTheColour)
{
    Open();
    form->RecentColorsFile = Folder() + "missing-folder/edLstCol.Dat";
    try {
        form->AddRecentColor("#336699");
        ADD_FAILURE() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Cannot create file " + form->RecentColorsFile);
    }
    EXPECT_EQ((*form->RecentColors)[0], "#336699");
}

TEST_F(MainWindowTest, AnOldFileSurvivesAFailedSave)
{
    WriteFile("edLstCol.Dat", Joined(Twelve("#123456"), "\r\n"));
    Open();
    ASSERT_EQ(chmod(Folder().c_str(), 0555), 0);
    if (geteuid() == 0) {
        chmod(Folder().c_str(), 0755);
        GTEST_SKIP() << "root writes into read-only folders";
    }
    EXPECT_THROW(form->AddRecentColor("#336699"), Exception);
    chmod(Folder().c_str(), 0755);
    EXPECT_EQ(ReadFile("edLstCol.Dat"), Joined(Twelve("#123456"), "\r\n"));
}
