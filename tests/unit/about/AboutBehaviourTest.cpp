// What closes the About box and what does not, and how the About command runs it.
#include "AboutFixture.h"

#include "platform/controls/Button.h"
#include "platform/controls/GradPanel.h"
#include "platform/controls/Label.h"
#include "platform/forms/Menu.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Files.h"
#include "texts/MakerTexts.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <functional>
#include <vector>

using namespace huebox;

// Each case opens a fresh box, sends one key to the chosen control and waits up to two seconds for
// the box to hide; CloseBox then destroys it before the next case.
TEST_F(AboutTest, AnyTypedCharacterClosesTheBox)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Picks the control inside the box that receives the key press.
        QWidget* (*target)(TAboutBox*);
    };
    auto button = [](TAboutBox* b) -> QWidget* { return b->ButContinue; };
    auto label = [](TAboutBox* b) -> QWidget* { return b->ProductName; };
    const Case cases[] = {
        {"letter", Qt::Key_Q, Qt::NoModifier, button},
        {"capital", Qt::Key_Z, Qt::ShiftModifier, button},
        {"digit", Qt::Key_7, Qt::NoModifier, button},
        {"blank", Qt::Key_Space, Qt::NoModifier, button},
        {"Enter", Qt::Key_Return, Qt::NoModifier, button},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, button},
        {"Alt+C", Qt::Key_C, Qt::AltModifier, button},
        // Key preview: the box sees the key whichever of its controls receives it.
        {"letter at a label", Qt::Key_X, Qt::NoModifier, label},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBox();
        QTest::keyClick(c.target(box), c.key, c.modifiers);
        // Alt+C is Continue's access key, which presses the button with a short visible delay.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !box->isVisible(); }, 2000));
        CloseBox();
    }
}

// Modifier keys, a function key and an arrow are each clicked at Continue, and the box must still
// be shown after all of them.
TEST_F(AboutTest, KeysThatTypeNothingLeaveItOpen)
{
    OpenBox();
    for (const Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_F5, Qt::Key_Left})
        QTest::keyClick(box->ButContinue, key);
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutTest, ContinueClosesTheBox)
{
    OpenBox();
    // AboutBox names this box only for the click and is reset before the check, so the global
    // never outlives the box that TearDown destroys.
    AboutBox = box;
    QTest::mouseClick(box->ButContinue, Qt::LeftButton);
    AboutBox = nullptr;
    EXPECT_FALSE(box->isVisible());
}

TEST_F(AboutTest, LinkClickOpensItsAddressAndLeavesTheBoxOpen)
{
    OpenBox();
    // Each link is clicked at its centre, where its text lies; the recorder must then hold both
    // addresses in click order.
    QTest::mouseClick(box->URLlabel4, Qt::LeftButton, {}, box->URLlabel4->rect().center());
    QTest::mouseClick(box->urllblLink, Qt::LeftButton, {}, box->urllblLink->rect().center());
    EXPECT_EQ(opened, (std::vector<std::string>{maker::kProductPage1, maker::kHomePage}));
    EXPECT_TRUE(box->isVisible());
}

TEST_F(AboutTest, ClicksElsewhereDoNothing)
{
    OpenBox();
    // Panels and plain labels, each clicked at its top-left corner, where no link lies.
    const std::vector<QWidget*> elsewhere{box->Panel1, box->ProductName, box->lblverinfo, box->GradPanel1, box->Label1};
    for (QWidget* w : elsewhere)
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(box->isVisible());
}

namespace {

// Runs the main window's About command; `whileOpen` runs inside the box's modal run, which the
// test then ends with `close`.
struct AboutRun {
    // QPointer turns null when the box is deleted, which lets the test see, after the command
    // returns, whether the box was destroyed.
    QPointer<TAboutBox> box;
    bool wasGlobal = false;
    bool modal = false;
};

AboutRun RunAboutCommand(TColorSelectorForm* mainWindow, const std::function<void(TAboutBox*)>& close)
{
    AboutRun run;
    // The zero-delay timer fires inside the modal run that trigger starts, so the lambda finds the
    // visible box, records its state and closes it, which ends the run.
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<TAboutBox*>(window);
            if (!shown || !shown->isVisible())
                continue;
            run.box = shown;
            run.wasGlobal = AboutBox == shown;
            run.modal = QApplication::activeModalWidget() == shown;
            close(shown);
        }
    });
    mainWindow->About1->Action()->trigger();
    // Runs events still queued when the modal run ends, before the results are returned.
    QCoreApplication::processEvents();
    return run;
}

} // namespace

TEST_F(AboutTest, AboutCommandShowsANewModalBoxAndDestroysItAfterwards)
{
    OpenMainWindow();
    const auto pressContinue = [](TAboutBox* shown) { QTest::mouseClick(shown->ButContinue, Qt::LeftButton); };
    const auto typeKey = [](TAboutBox* shown) { QTest::keyClick(shown->ButContinue, Qt::Key_A); };
    // Both ways out of the box are run in turn against the same main window.
    for (const auto& close : {std::function<void(TAboutBox*)>(pressContinue), std::function<void(TAboutBox*)>(typeKey)}) {
        const AboutRun run = RunAboutCommand(mainWindow, close);
        EXPECT_TRUE(run.wasGlobal);
        EXPECT_TRUE(run.modal);
        EXPECT_TRUE(run.box.isNull()); // destroyed once the modal run ended
        EXPECT_EQ(AboutBox, nullptr);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(AboutTest, BrandingNeverTouchesTheBoxsLinks)
{
    // The branding file is written beside the test program, where OpenMainWindow's folders look
    // for it, and it is removed right after the main window has read it.
    const std::string brandingFile = ExtractFilePath(ProgramFilePath()) + "ed~.dlx";
    std::ofstream(brandingFile, std::ios::binary) << "Sold by Acme\r\nhttps://acme.example/\r\n";
    OpenMainWindow();
    std::remove(brandingFile.c_str());
    ASSERT_EQ(mainWindow->urllblLink->URL(), "https://acme.example/");
    std::string caption, url;
    RunAboutCommand(mainWindow, [&](TAboutBox* shown) {
        caption = shown->urllblLink->Caption();
        url = shown->urllblLink->URL();
        shown->Close();
    });
    // The box keeps the maker's home page in both caption and address, with the caption's leading
    // blank, even though the main window took the branded address.
    EXPECT_EQ(caption, std::string(" ") + maker::kHomePage);
    EXPECT_EQ(url, maker::kHomePage);
}
