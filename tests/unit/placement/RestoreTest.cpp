// The restore at the first show: which keys count, when the rectangle is applied, the show state.

#include "PlacementFixture.h"

#include <optional>

using namespace huebox;
using namespace std::string_literals;

namespace {

// One restore case: its name becomes the test's name, lines are the keys of the window's section,
// and frame is the expected frame after the show.
struct PositionCase {
    const char* name;
    std::vector<std::string> lines;
    // The frame after the show; none: the window stays where its creation put it.
    std::optional<QRect> frame;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

// The screen is 800 x 800, so NormPos(800x800) is this screen's key. Traced examples: right 10 is
// left of the default left 100, so OutOfRange is refused; right 390 and bottom 480 make
// MissingNumbers 390 x 480; WhollyOffBelowRight ends at right 800 and bottom 800, that is, at
// 500,400; CaptionPastTheRightEdge comes back to left 800-32 = 768; CaptionAboveTheScreen keeps
// its bottom edge, so the height grows from 352+30 to 382 with top 0.
const PositionCase kPositionCases[] = {
    {"PlainKey", {"NormPos=10,20,310,420"}, QRect(10, 20, 300, 400)},
    {"ScreenSizeKeyWinsOverPlain", {"NormPos=10,20,310,420", "NormPos(800x800)=30,40,330,440"}, QRect(30, 40, 300, 400)},
    {"OtherScreenSizeFallsBackToPlain", {"NormPos(1024x768)=50,60,350,460", "NormPos=10,20,310,420"}, QRect(10, 20, 300, 400)},
    {"OnlyOtherScreenSizeIsNotFound", {"NormPos(1024x768)=50,60,350,460"}, std::nullopt},
    {"EmptyScreenSizeKeyFallsBackToPlain", {"NormPos(800x800)=", "NormPos=10,20,310,420"}, QRect(10, 20, 300, 400)},
    {"SameDensity", {"PixelsPerInch=96", "NormPos=10,20,310,420"}, QRect(10, 20, 300, 400)},
    {"OtherDensityLeavesPlaceAndSize", {"PixelsPerInch=120", "NormPos=10,20,310,420"}, std::nullopt},
    {"UnreadableDensityCountsAsCurrent", {"PixelsPerInch=ninety-six", "NormPos=10,20,310,420"}, QRect(10, 20, 300, 400)},
    {"RightEqualToLeft", {"NormPos=300,20,300,420"}, std::nullopt},
    {"RightLeftOfLeft", {"NormPos=310,20,10,420"}, std::nullopt},
    // Missing numbers come from the window as it stands: right 100 + 300, bottom 100 + 400.
    {"MissingNumbersFromTheWindow", {"NormPos=10,20"}, QRect(10, 20, 390, 480)},
    {"UnreadableNumberFromTheWindow", {"NormPos=abc,20,310,420"}, QRect(100, 20, 210, 400)},
    {"NumberOutOfRangeIsUnreadable", {"NormPos=99999999999,20,10,420"}, std::nullopt},
    {"BlanksAroundNumbers", {"NormPos= 10 , 20 , 310 , 420 "}, QRect(10, 20, 300, 400)},
    {"PartlyOffScreenStays", {"NormPos=700,600,1000,1000"}, QRect(700, 600, 300, 400)},
    {"WhollyOffBelowRightComesBack", {"NormPos=5000,6000,5300,6400"}, QRect(500, 400, 300, 400)},
    {"WhollyOffAboveLeftComesBack", {"NormPos=-900,-900,-600,-500"}, QRect(0, 0, 300, 400)},
    {"ExtremeNumbersEndOnTheScreenAtMostItsSize", {"NormPos=-2147483648,0,2147483647,500"}, QRect(0, 0, 800, 500)},
    // A caption out of reach moves as little as brings a 32-pixel grip of it onto the screen (the
    // offscreen window system keeps windows right of the screen's left edge, so no case there).
    {"CaptionAboveTheScreenComesDown", {"NormPos=10,-30,281,352"}, QRect(10, 0, 271, 382)},
    {"CaptionPastTheRightEdgeComesBack", {"NormPos=780,100,1080,500"}, QRect(768, 100, 300, 400)},
    {"CaptionAtTheBottomEdgeComesUp", {"NormPos=100,790,400,1190"}, QRect(100, 768, 300, 400)},
    {"CaptionWithAGripOnTheScreenStays", {"NormPos=768,0,1068,400"}, QRect(768, 0, 300, 400)},
};

class RestorePosition : public PlacementTest, public ::testing::WithParamInterface<PositionCase> {};

} // namespace

TEST_P(RestorePosition, AppliesTheFrameOnlyWhenTheRulesAllow)
{
    WritePlacement(GetParam().lines);
    Show();
    // A frame not restored stands at kStart and is the client size plus the two-pixel frame on
    // each side: 304 x 404 at 100,100.
    const QRect unrestored(kStart, kClient.grownBy(QMargins(kFrame, kFrame, kFrame, kFrame)));
    // A case without a frame expects the unrestored one.
    EXPECT_EQ(form->frameGeometry(), GetParam().frame.value_or(unrestored));
    EXPECT_FALSE(form->isMaximized());
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, RestorePosition, ::testing::ValuesIn(kPositionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementTest, FirstRunWithoutFileLeavesTheWindowWhereItsCreationPutIt)
{
    Show();
    EXPECT_EQ(form->frameGeometry().topLeft(), kStart);
    EXPECT_EQ(form->geometry().size(), kClient);
    EXPECT_TRUE(placement->Restored());
    // A plain show only reads, so with no file beforehand there is still none afterwards.
    EXPECT_FALSE(PlacementExists()); // reading never creates the file
}

TEST_F(PlacementTest, StoredFrameIsTheWholeWindowFrameNotItsClientArea)
{
    WritePlacement({"NormPos=10,20,310,420"});
    Show();
    // The stored frame 10,20 to 310,420 leaves a client area of 296 x 396 at 12,22.
    EXPECT_EQ(form->geometry(), QRect(10 + kFrame, 20 + kFrame, 300 - 2 * kFrame, 400 - 2 * kFrame));
}

namespace {

enum class Shown { Normal, Minimised, Maximised };

struct StateCase {
    // The ShowCmd value as written, or nullptr to leave the key out.
    const char* value; // nullptr: no ShowCmd key
    Shown shown;
};

// Prints the value, or "(missing)" when the key is absent.
void PrintTo(const StateCase& c, std::ostream* out) { *out << (c.value ? c.value : "(missing)"); }

class RestoreState : public PlacementTest, public ::testing::WithParamInterface<StateCase> {};

} // namespace

TEST_P(RestoreState, ShowCmdChoosesTheShowState)
{
    std::vector<std::string> lines = {"NormPos=10,20,310,420"};
    if (GetParam().value)
        lines.push_back(std::string("ShowCmd=") + GetParam().value);
    WritePlacement(lines);
    Show();
    EXPECT_EQ(form->isMinimized(), GetParam().shown == Shown::Minimised);
    EXPECT_EQ(form->isMaximized(), GetParam().shown == Shown::Maximised);
    EXPECT_TRUE(form->isVisible());
}

// Per this table only 2, 6 and 7 minimise and only 3 maximises; every other value, including
// unreadable, empty and missing ones, shows the window normally. Cases are named by index because
// values like "-3" or "" cannot be test names.
INSTANTIATE_TEST_SUITE_P(Values, RestoreState,
                         ::testing::Values(StateCase{"1", Shown::Normal}, StateCase{"5", Shown::Normal},
                                           StateCase{"9", Shown::Normal}, StateCase{"2", Shown::Minimised},
                                           StateCase{"6", Shown::Minimised}, StateCase{"7", Shown::Minimised},
                                           StateCase{"3", Shown::Maximised}, StateCase{"0", Shown::Normal},
                                           StateCase{"4", Shown::Normal}, StateCase{"-3", Shown::Normal},
                                           StateCase{"max", Shown::Normal}, StateCase{"", Shown::Normal},
                                           StateCase{nullptr, Shown::Normal}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlacementTest, MaximisedWindowGetsTheStoredFrameOnceItReturnsToNormal)
{
    WritePlacement({"ShowCmd=3", "NormPos=10,20,310,420"});
    Show();
    ASSERT_TRUE(form->isMaximized());
    form->showNormal();
    Settle();
    // While maximised, the stored frame is kept as the normal frame and only shows once the window
    // returns to normal.
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400));
}

TEST_F(PlacementTest, OtherDensityStillRestoresTheShowState)
{
    // A density of 144 differs from the screen's 96, so the frame is skipped but the maximised
    // state is still applied.
    WritePlacement({"PixelsPerInch=144", "ShowCmd=3", "NormPos=10,20,310,420"});
    Show();
    ASSERT_TRUE(form->isMaximized());
    form->showNormal();
    Settle();
    EXPECT_EQ(form->frameGeometry().topLeft(), kStart);
    EXPECT_EQ(form->geometry().size(), kClient);
}

TEST_F(PlacementTest, OptionsChooseWhatIsRestored)
{
    WritePlacement({"ShowCmd=3", "NormPos=10,20,310,420"});
    // Only position is restored, so ShowCmd=3 is ignored while NormPos applies.
    placement->SetOptions(TFormPlacement::fpPosition);
    Show();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400));
}

TEST_F(PlacementTest, PreventResizeMovesButKeepsTheSize)
{
    // The stored frame is only 100 x 100, so a size that stays at kClient shows PreventResize at
    // work.
    WritePlacement({"NormPos=10,20,110,120"});
    placement->SetPreventResize(true);
    Show();
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(10, 20));
    EXPECT_EQ(form->geometry().size(), kClient);
}

TEST_F(PlacementTest, RestoresOnlyAtTheFirstShow)
{
    WritePlacement({"NormPos=10,20,310,420"});
    Show();
    // The geometry is changed after the first show; the hide and show that follow must not restore
    // again.
    form->setGeometry(QRect(200, 200, 250, 250));
    form->hide();
    form->show();
    Settle();
    EXPECT_EQ(form->geometry(), QRect(200, 200, 250, 250));
}

TEST_F(PlacementTest, InactiveAtTheFirstShowRestoresNothing)
{
    WritePlacement({"ShowCmd=3", "NormPos=10,20,310,420"});
    // Turned off before the first show, so neither the frame nor ShowCmd applies and Restored
    // stays false.
    placement->SetActive(false);
    Show();
    EXPECT_FALSE(placement->Restored());
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry().topLeft(), kStart);
}

TEST_F(PlacementTest, FileThatIsNoProfileTextGivesTheDefaults)
{
    // The s suffix keeps the embedded NUL byte in the string; a file holding it is not read as
    // profile text, so the defaults apply and no error is shown.
    WriteBytes(PlacementFile(), "[TForm]\r\nNormPos=10,20,310,420\r\n\0ShowCmd=3\r\n"s);
    Show();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_EQ(form->frameGeometry().topLeft(), kStart);
    EXPECT_TRUE(errors.empty());
}
