// The hidden way in: Ctrl+Shift+click on the logo opens a new modal branding dialog, which the
// click's handler destroys when it closes.
#include "BrandingFixture.h"

#include "platform/controls/Edit.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "platform/desktop/Keyboard.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>

using namespace huebox;

namespace {

using Held = std::set<TModifierKey>;

// What the test saw while the dialog was open.
struct Opening {
    bool opened = false;
    bool modal = false; // the main window was blocked
    // Becomes null once the dialog object is deleted, so a null pointer after ClickLogo shows that
    // the dialog was destroyed.
    QPointer<TBrandForm> dialog;
};

} // namespace

class Gesture : public BrandingTest {
protected:
    // Clicks the logo with the keys held; `whileOpen` runs inside the dialog's modal run, after
    // which the dialog is closed as by its close box.
    Opening ClickLogo(Qt::MouseButton button, const Held& held, const std::function<void(TBrandForm*)>& whileOpen = {})
    {
        // The click itself carries no modifiers, so the held keys come only from this key state
        // source, which answers true for each key in held.
        SetKeyStateSource([held](TModifierKey key) { return held.count(key) != 0; });
        Opening seen;
        // Queued before the click. When the gesture opens the modal dialog, the click does not
        // return until the dialog closes, so this timer fires inside the dialog's own run.
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* form = qobject_cast<TBrandForm*>(window);
                // Only a shown branding dialog counts; a click that opens nothing leaves none
                // visible.
                if (!form || !form->isVisible())
                    continue;
                seen.opened = true;
                seen.dialog = form;
                // Modal here means the dialog is the active modal widget and blocks the whole
                // application, the main window included.
                seen.modal = QApplication::activeModalWidget() == form &&
                             form->windowModality() == Qt::ApplicationModal;
                // The fixture's helpers type and click into dialog, so it points at this form only
                // while whileOpen runs. It is cleared before closing so that TearDown does not
                // destroy a form the click handler deletes.
                dialog = form;
                if (whileOpen)
                    whileOpen(form);
                dialog = nullptr;
                // Closing as the close box does ends the modal run and lets the click return.
                form->Close();
            }
        });
        QTest::mouseClick(mainWindow->Image1, button, {}, QPoint(5, 5));
        // Without a dialog the check above runs only now.
        QCoreApplication::processEvents();
        return seen;
    }
};

TEST_F(Gesture, OnlyCtrlAndShiftTogetherOpenTheDialog)
{
    OpenMainWindow();
    using K = TModifierKey;
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Held held;
        bool opens;
    };
    // Alt neither opens the dialog nor stops it, and only the left button counts; Ctrl and Shift
    // must both be held.
    const Case cases[] = {
        {"plain click", Qt::LeftButton, {}, false},
        {"Ctrl", Qt::LeftButton, {K::Control}, false},
        {"Shift", Qt::LeftButton, {K::Shift}, false},
        {"Alt+Shift", Qt::LeftButton, {K::Alt, K::Shift}, false},
        {"Ctrl+Alt", Qt::LeftButton, {K::Control, K::Alt}, false},
        {"right click with Ctrl+Shift", Qt::RightButton, {K::Control, K::Shift}, false},
        {"Ctrl+Shift", Qt::LeftButton, {K::Control, K::Shift}, true},
        {"Ctrl+Alt+Shift", Qt::LeftButton, {K::Control, K::Alt, K::Shift}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Opening seen = ClickLogo(c.button, c.held);
        EXPECT_EQ(seen.opened, c.opens);
        if (c.opens) {
            EXPECT_TRUE(seen.modal);
            // Destroyed by the click's handler once its modal run ended.
            EXPECT_TRUE(seen.dialog.isNull());
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(Gesture, EveryOpeningIsANewDialogAndTheCloseBoxSavesNothing)
{
    OpenMainWindow();
    const Held both{TModifierKey::Control, TModifierKey::Shift};
    // The first opening unlocks and types a caption, then is closed without Accept.
    const Opening first = ClickLogo(Qt::LeftButton, both, [this](TBrandForm*) {
        Unlock();
        Type(dialog->edcaption, "Sold by Acme");
    });
    ASSERT_TRUE(first.opened);

    bool locked = false;
    std::string password, caption, url;
    // The second opening only reports what its new form starts with.
    const Opening second = ClickLogo(Qt::LeftButton, both, [&](TBrandForm* form) {
        locked = form->pnlEntry->isHidden();
        password = form->edPassword->Text();
        caption = form->edcaption->Text();
        url = form->edURL->Text();
    });
    ASSERT_TRUE(second.opened);
    EXPECT_TRUE(locked);
    EXPECT_EQ(password, "");
    EXPECT_EQ(caption, "");
    EXPECT_EQ(url, "http://");
    // Closing without Accept wrote no file and left the window's design caption.
    EXPECT_FALSE(std::filesystem::exists(BrandingPath()));
    EXPECT_EQ(mainWindow->lblSell->Caption(), "For other fine software visit:");
}

TEST_F(Gesture, AcceptInTheModalDialogBrandsTheWindowAndEndsTheRun)
{
    OpenMainWindow();
    bool closedByAccept = false;
    const Opening seen = ClickLogo(Qt::LeftButton, {TModifierKey::Control, TModifierKey::Shift}, [&](TBrandForm*) {
        Unlock();
        Type(dialog->edcaption, "Sold by Acme");
        dialog->edURL->clear();
        Type(dialog->edURL, "https://acme.example/");
        ClickAccept();
        // Read right after the click while still inside the modal run: Accept alone has hidden the
        // dialog.
        closedByAccept = !dialog->isVisible();
    });
    ASSERT_TRUE(seen.opened);
    EXPECT_TRUE(closedByAccept);
    EXPECT_TRUE(seen.dialog.isNull());
    // Accept writes each line followed by CR LF, and the window shows the new texts at once.
    EXPECT_EQ(ReadFile(BrandingPath()), "Sold by Acme\r\nhttps://acme.example/\r\n");
    EXPECT_EQ(mainWindow->lblSell->Caption(), "Sold by Acme");
    EXPECT_EQ(mainWindow->urllblLink->URL(), "https://acme.example/");
}
