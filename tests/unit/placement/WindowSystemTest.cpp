// How often the placement file is opened, and placement where the window system does not tell
// where a window is.

#include "PlacementFixture.h"

#include "platform/core/ProfileText.h"
#include "platform/desktop/Screen.h"

#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <string>
#include <sys/inotify.h>
#include <unistd.h>

using namespace huebox;

namespace {

// Counts the times the placement file is opened, through the kernel's notifications on its folder.
class OpenCounter {
public:
    OpenCounter(const std::string& folder, std::string name) : name_(std::move(name))
    {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0)
            inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    }
    ~OpenCounter()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Valid() const { return fd_ >= 0; }
    // The opens since the last call.
    int Take()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t got = ::read(fd_, buffer, sizeof buffer);
            if (got <= 0)
                return opens;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name)
                    ++opens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    std::string name_;
    int fd_ = -1;
};

std::optional<std::string> Saved(const std::string& bytes, const std::string& key)
{
    const auto text = TProfileText::Parse(bytes);
    return text ? text->Value("TForm", key) : std::nullopt;
}

// The window system of a Wayland session: positions are neither told nor taken.
class UnknownPositions : public PlacementTest {
protected:
    void SetUp() override
    {
        SetWindowPositionsKnown(false);
        PlacementTest::SetUp();
    }
    void TearDown() override
    {
        PlacementTest::TearDown();
        SetWindowPositionsKnown(std::nullopt);
    }
};

} // namespace

TEST_F(PlacementTest, RestoreReadsTheFileOnceAndSaveReadsItOnce)
{
    WritePlacement({"Flags=0", "ShowCmd=1", "PixelsPerInch=96", "MinMaxPos(800x800)=-1,-1,-2,-2",
                    "MinMaxPos=-1,-1,-2,-2", "NormPos(800x800)=10,20,310,420", "NormPos=10,20,310,420", "Visible=0"});
    OpenCounter opens(Folder(), "huebox.pos");
    ASSERT_TRUE(opens.Valid());
    Show();
    EXPECT_EQ(opens.Take(), 1);
    EXPECT_EQ(form->frameGeometry(), QRect(10, 20, 300, 400));
    Close();
    // Read once; the new text goes to a file beside it, renamed over it.
    EXPECT_EQ(opens.Take(), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(UnknownPositions, SaveKeepsTheStoredPositionAndWritesTheNewSize)
{
    WritePlacement({"MinMaxPos=-1,-1,-5,-6", "NormPos(800x800)=10,20,310,420", "NormPos=10,20,310,420"});
    Show();
    form->resize(250, 180);
    Settle();
    Close();
    const std::string bytes = ReadPlacement();
    EXPECT_EQ(Saved(bytes, "NormPos"), "10,20,264,204");
    EXPECT_EQ(Saved(bytes, "NormPos(800x800)"), "10,20,264,204");
    EXPECT_EQ(Saved(bytes, "MinMaxPos"), "-1,-1,-5,-6");
    EXPECT_EQ(Saved(bytes, "MinMaxPos(800x800)"), "-1,-1,-5,-6");
    EXPECT_EQ(Saved(bytes, "ShowCmd"), "1");
}

TEST_F(UnknownPositions, RestoreGivesTheSizeOnly)
{
    WritePlacement({"NormPos=10,20,310,420"});
    Show();
    EXPECT_EQ(form->frameGeometry(), QRect(kStart, QSize(300, 400)));
}

TEST_F(UnknownPositions, FirstSaveMakesUpNoRectangle)
{
    Show();
    Close();
    // Neither where the window is nor how wide a frame the next window system gives it is known.
    const std::string bytes = ReadPlacement();
    EXPECT_EQ(Saved(bytes, "NormPos"), std::nullopt);
    EXPECT_EQ(Saved(bytes, "MinMaxPos"), std::nullopt);
    EXPECT_EQ(Saved(bytes, "ShowCmd"), "1");
    Rebuild();
    SetWindowPositionsKnown(true);
    Show();
    EXPECT_EQ(form->frameGeometry(), QRect(kStart, kClient + QSize(2 * kFrame, 2 * kFrame)));
}

namespace {

// Long enough for the window system's late answers to be in: the frame has stood.
void Wait(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

// A window manager that tells nothing of the frame it draws.
class UnreportedFrame : public PlacementTest {
protected:
    void SetUp() override
    {
        SetFrameMarginsUnreported(true);
        PlacementTest::SetUp();
    }
    void TearDown() override
    {
        PlacementTest::TearDown();
        SetFrameMarginsUnreported(std::nullopt);
    }
};

} // namespace

TEST_F(UnreportedFrame, RestoredFrameIsSavedAsTheWindowMovedAndResized)
{
    WritePlacement({"NormPos=10,20,310,420"});
    Show();
    Close();
    EXPECT_EQ(Saved(ReadPlacement(), "NormPos"), "10,20,310,420");
    Rebuild();
    Show();
    Wait(400);
    form->setGeometry(form->geometry().translated(5, 7).adjusted(0, 0, -40, -30));
    Settle();
    Close();
    EXPECT_EQ(Saved(ReadPlacement(), "NormPos"), "15,27,275,397");
}

TEST_F(UnreportedFrame, WithoutARestoredFrameNoRectangleIsSaved)
{
    Show();
    Close();
    const std::string bytes = ReadPlacement();
    EXPECT_EQ(Saved(bytes, "NormPos"), std::nullopt);
    EXPECT_EQ(Saved(bytes, "MinMaxPos"), std::nullopt);
}

// A window manager that maximises the window without saying so: the window fills the work area.
TEST_F(PlacementTest, FillingTheWorkAreaCountsAsMaximisedAndKeepsTheNormalFrame)
{
    WritePlacement({"NormPos=10,20,310,420"});
    Show();
    form->setGeometry(QRect(60, 70, 250, 200));
    Settle();
    Wait(400);
    form->setGeometry(QRect(2, 2, 796, 796));
    Settle();
    Close();
    const std::string bytes = ReadPlacement();
    EXPECT_EQ(Saved(bytes, "ShowCmd"), "3");
    EXPECT_EQ(Saved(bytes, "NormPos"), "58,68,312,272");
}
