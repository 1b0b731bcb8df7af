// The placement record without a window: what the show numbers mean, how rectangles read, and the
// keys a save writes, each through a real profile file.

#include "ProfileTestFiles.h"

#include "platform/core/PlacementRecord.h"
#include "platform/core/ProfileFile.h"

namespace huebox::test {
namespace {

using placement::Edges;
using placement::ShowState;

// Only tests that read or write a real file use this fixture; the first two are plain tests.
class PlacementRecordTest : public ProfileFileTest {};

TEST(PlacementRecord, ShowCmdMeansItsShowState)
{
    // Show numbers 2, 6 and 7 mean minimised, 3 means maximised, and every other value, including
    // negatives and numbers out of range, means normal.
    const std::pair<int, ShowState> cases[] = {
        {0, ShowState::Normal},    {1, ShowState::Normal},    {2, ShowState::Minimised}, {3, ShowState::Maximised},
        {4, ShowState::Normal},    {5, ShowState::Normal},    {6, ShowState::Minimised}, {7, ShowState::Minimised},
        {9, ShowState::Normal},    {-3, ShowState::Normal},   {300, ShowState::Normal},
    };
    for (const auto& [showCmd, state] : cases)
        EXPECT_EQ(placement::ShowStateOf(showCmd), state) << showCmd;
    // Each state survives the trip through its show number, so a saved state reads back as itself.
    for (const ShowState state : {ShowState::Normal, ShowState::Minimised, ShowState::Maximised})
        EXPECT_EQ(placement::ShowStateOf(placement::ShowCmdOf(state)), state);
}

TEST(PlacementRecord, EdgesKeepTheDefaultForWhatCannotBeRead)
{
    const Edges defaults{1, 2, 3, 4};
    // Fields are read one by one: spaces, tabs and a plus sign are accepted, and a field that is
    // empty, not a number or too big for an int ("x", 4000000000, "+-5") keeps the default at its
    // place. In "+-5,,7,8,9", 7 and 8 fill the third and fourth places and 9 is dropped.
    const std::pair<const char*, Edges> cases[] = {
        {"10,20,30,40", {10, 20, 30, 40}},
        {" 10 ,\t20, +30 ,-40 ", {10, 20, 30, -40}},
        {"10,20", {10, 20, 3, 4}},
        {"10,x,30,4000000000", {10, 2, 30, 4}},
        {"", {1, 2, 3, 4}},
        {"+-5,,7,8,9", {1, 2, 7, 8}},
    };
    for (const auto& [text, edges] : cases)
        EXPECT_EQ(placement::ReadEdges(text, defaults), edges) << text;
    // Writing gives plain decimals with no spaces, including both ends of the int range.
    EXPECT_EQ(placement::WriteEdges({-5, 0, 2147483647, -2147483647 - 1}), "-5,0,2147483647,-2147483648");
}

TEST_F(PlacementRecordTest, ScreenSizeKeysWinAndMissingOnesFallBack)
{
    const std::string path = PathOf("huebox.pos");
    // Size-qualified keys exist for NormPos at 1024x768 and MinMaxPos at 800x600, beside plain
    // fallbacks, and PixelsPerInch is not a number.
    WriteBytes(path, "[W]\r\nNormPos(1024x768)=1,2,3,4\r\nNormPos=5,6,7,8\r\nMinMaxPos(800x600)=-1,-1,0,0\r\n"
                     "MinMaxPos=\r\nPixelsPerInch=x\r\nShowCmd=3\r\n");
    const TMemIniFile ini(path);
    // At 1024x768 the qualified NormPos wins over the plain one; the plain MinMaxPos is present
    // but empty, so it reads as empty; the unreadable PixelsPerInch gives the 96 passed in.
    const placement::StoredPlacement at1024 = placement::ReadPlacement(ini, "W", 1024, 768, 96);
    EXPECT_EQ(at1024.normPos, "1,2,3,4");
    EXPECT_EQ(at1024.minMaxPos, "");
    EXPECT_EQ(at1024.pixelsPerInch, 96);
    EXPECT_EQ(at1024.showCmd, 3);
    // At 800x600 there is no NormPos(800x600), so the plain key is used, while the qualified
    // MinMaxPos wins and the 120 passed in stands for PixelsPerInch.
    const placement::StoredPlacement at800 = placement::ReadPlacement(ini, "W", 800, 600, 120);
    EXPECT_EQ(at800.normPos, "5,6,7,8");
    EXPECT_EQ(at800.minMaxPos, "-1,-1,0,0");
    EXPECT_EQ(at800.pixelsPerInch, 120);
}

TEST_F(PlacementRecordTest, RectanglesNobodyLearntAreNotWritten)
{
    const std::string path = PathOf("huebox.pos");
    {
        TMemIniFile ini(path);
        placement::PlacementRecord record;
        record.show = ShowState::Maximised;
        record.pixelsPerInch = 120;
        record.visible = 1;
        placement::WritePlacement(ini, "W", 1024, 768, record);
        ini.UpdateFile();
    }
    // With neither rectangle set, no NormPos or MinMaxPos key is written at all; Maximised is
    // saved as ShowCmd 3.
    EXPECT_EQ(ReadBytes(path), "[W]\r\nFlags=0\r\nShowCmd=3\r\nPixelsPerInch=120\r\nVisible=1\r\n");
    {
        TMemIniFile ini(path);
        placement::PlacementRecord record;
        record.minMaxPos = "-1,-1,-4,-4";
        record.normPos = Edges{10, 20, 310, 420};
        // The second record leaves show, pixelsPerInch and visible at their defaults, so it
        // overwrites the earlier 3, 120 and 1 with 1, 96 and 0, and each rectangle is written
        // under both the key for this screen size and the plain key.
        placement::WritePlacement(ini, "W", 1024, 768, record);
        ini.UpdateFile();
    }
    // Keys already there keep their lines; the new ones follow in the record's order.
    EXPECT_EQ(ReadBytes(path), "[W]\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=96\r\nVisible=0\r\n"
                               "MinMaxPos(1024x768)=-1,-1,-4,-4\r\nMinMaxPos=-1,-1,-4,-4\r\n"
                               "NormPos(1024x768)=10,20,310,420\r\nNormPos=10,20,310,420\r\n");
}

} // namespace
} // namespace huebox::test
