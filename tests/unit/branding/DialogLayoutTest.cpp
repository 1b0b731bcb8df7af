// The branding dialog as its description builds it: window, places, texts, fonts, tab order.
#include "BrandingFixture.h"

#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"

#include <QGuiApplication>
#include <QScreen>

using namespace huebox;

namespace {

// Dark blue, the text colour of the dialog and of its accept button.
const QColor kNavy(0, 0, 128);

// The control's object name, added to failure messages to tell the rows apart.
QString Describe(const QWidget* w) { return w->objectName(); }

} // namespace

TEST_F(BrandingTest, DialogWindowIsACentredFixedDialogWithACloseBox)
{
    OpenMainWindow();
    OpenDialog();
    EXPECT_EQ(dialog->windowTitle(), "Brand Huebox Program");
    // The client area is 445 by 229, and equal minimum and maximum sizes keep the window from
    // being resized.
    EXPECT_EQ(dialog->ClientArea()->size(), QSize(445, 229));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // Within the few pixels of a window frame that is not known before the window first shows.
    EXPECT_LE((dialog->frameGeometry().center() - screenCentre).manhattanLength(), 6);

    const QFont font = dialog->font();
    EXPECT_EQ(font.families().last(), "Arial");
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(dialog->palette().color(QPalette::WindowText), kNavy);
}

TEST_F(BrandingTest, DialogControlsStandWhereDesigned)
{
    OpenMainWindow();
    OpenDialog();
    struct Case {
        QWidget* control;
        QWidget* parent;
        QRect place;
    };
    // Places are relative to the parent. edcaption at (96, 4) inside pnlEntry at (24, 96) sits at
    // (120, 100) in the client area.
    const Case cases[] = {
        {dialog->Label4, dialog->ClientArea(), {0, 0, 445, 42}},
        {dialog->edPassword, dialog->ClientArea(), {100, 64, 161, 22}},
        {dialog->pnlEntry, dialog->ClientArea(), {24, 96, 409, 73}},
        {dialog->edcaption, dialog->pnlEntry, {96, 4, 305, 22}},
        {dialog->edURL, dialog->pnlEntry, {96, 44, 305, 22}},
        {dialog->BitBtn1, dialog->ClientArea(), {146, 188, 153, 33}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->parentWidget(), c.parent) << Describe(c.control).toStdString();
        EXPECT_EQ(c.control->geometry(), c.place) << Describe(c.control).toStdString();
    }
    // The three prompts size themselves to their text from their designed corner, so none of it
    // is cut off whatever the font's exact widths.
    struct Prompt {
        TLabel* label;
        QWidget* parent;
        QPoint corner;
        const char* text;
        Qt::Alignment alignment;
    };
    const Prompt prompts[] = {
        {dialog->Label1, dialog->ClientArea(), {24, 68}, "Password: ", Qt::AlignLeft},
        {dialog->Label2, dialog->pnlEntry, {4, 8}, "Label Caption: ", Qt::AlignRight},
        {dialog->Label3, dialog->pnlEntry, {31, 48}, "Web URL: ", Qt::AlignRight},
    };
    for (const Prompt& p : prompts) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(p.label->parentWidget(), p.parent);
        EXPECT_EQ(p.label->pos(), p.corner);
        EXPECT_EQ(p.label->text(), p.text);
        // The label may be wider than its text but never narrower, so no letter is cut off.
        EXPECT_GE(p.label->width(), p.label->fontMetrics().horizontalAdvance(p.label->text()));
        // Only the horizontal alignment bits are compared, whatever vertical alignment the label
        // has; the two prompts inside the panel are right aligned, unlike Label1.
        EXPECT_EQ(p.label->alignment() & Qt::AlignHorizontal_Mask, p.alignment);
    }
}

TEST_F(BrandingTest, DialogStartsLockedWithItsDesignTexts)
{
    OpenMainWindow();
    OpenDialog();
    EXPECT_EQ(dialog->Label4->text(),
              "After entering the correct password, a box will appear to enter a label caption, and a web URL.\n"
              "Be sure to check the operation of the link after entering.");
    EXPECT_TRUE(dialog->Label4->wordWrap());
    // A white background is painted only when the label fills it, hence the autoFillBackground
    // check.
    EXPECT_EQ(dialog->Label4->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(dialog->Label4->autoFillBackground());
    // The entry panel holding edcaption and edURL stays hidden until the pass phrase is typed, and
    // it is drawn with no bevel.
    EXPECT_TRUE(dialog->pnlEntry->isHidden());
    EXPECT_EQ(dialog->pnlEntry->BevelOuter(), TPanel::bvNone);
    EXPECT_EQ(dialog->pnlEntry->BevelInner(), TPanel::bvNone);
    EXPECT_EQ(dialog->edPassword->Text(), "");
    // Normal echo mode: the pass phrase shows as typed, unmasked.
    EXPECT_EQ(dialog->edPassword->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(dialog->edcaption->Text(), "");
    EXPECT_EQ(dialog->edURL->Text(), "http://");

    // The ampersand makes A the button's mnemonic letter.
    EXPECT_EQ(dialog->BitBtn1->text(), " &Accept ");
    EXPECT_FALSE(dialog->BitBtn1->isDefault());
    EXPECT_FALSE(dialog->BitBtn1->autoDefault());
    EXPECT_TRUE(dialog->BitBtn1->icon().isNull());
    const QFont buttonFont = dialog->BitBtn1->font();
    EXPECT_EQ(buttonFont.families().last(), "Arial");
    EXPECT_EQ(buttonFont.pixelSize(), 12);
    EXPECT_TRUE(buttonFont.bold());
    EXPECT_EQ(dialog->BitBtn1->palette().color(QPalette::ButtonText), kNavy);
}

TEST_F(BrandingTest, TabOrderRunsPasswordEntriesAccept)
{
    OpenMainWindow();
    OpenDialog();
    // Unlocked first, because the edits inside the hidden panel would not be visible and Tab would
    // skip them.
    Unlock();
    // The controls Tab visits, in the order it visits them, starting from the pass phrase edit.
    std::vector<QString> order;
    QWidget* w = dialog->edPassword;
    // Walks the focus chain from the pass phrase edit and keeps only widgets that take Tab focus,
    // are visible within the dialog and are enabled. The walk stops on coming back to the start,
    // or once ten widgets are kept, so a chain that never returns still ends.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && w->isEnabled())
            order.push_back(w->objectName());
        w = w->nextInFocusChain();
    } while (w != dialog->edPassword && order.size() < 10);
    EXPECT_EQ(order, (std::vector<QString>{"edPassword", "edcaption", "edURL", "BitBtn1"}));
}
