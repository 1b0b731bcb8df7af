// The About box as its description builds it: window, places, texts, fonts, links, icon.
#include "AboutFixture.h"

#include "platform/controls/Button.h"
#include "platform/controls/DataLabel.h"
#include "platform/controls/GradPanel.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "texts/MakerTexts.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

using namespace huebox;

namespace {

// Text colour expected of the window and most labels; kBlue is the colour of the product name and
// the links.
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);

} // namespace

TEST_F(AboutTest, WindowIsACentredDialogWithoutCaptionButtons)
{
    OpenBox();
    EXPECT_EQ(box->windowTitle(), " Huebox");
    EXPECT_EQ(box->ClientArea()->size(), QSize(298, 230));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(box->minimumSize(), box->maximumSize());
    const Qt::WindowFlags flags = box->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(box->KeyPreview());
    // Within the few pixels of a window frame that is not known before the window first shows.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    // The Manhattan length adds the x and y offsets, so a frame centre 3 pixels right of and 2
    // below the screen centre passes with 5.
    EXPECT_LE((box->frameGeometry().center() - screenCentre).manhattanLength(), 6);
    const QFont font = box->font();
    // Only the last family in the list is compared, so any families placed before it do not
    // matter.
    EXPECT_EQ(font.families().last(), "Arial");
    EXPECT_EQ(font.pixelSize(), 13);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(box->palette().color(QPalette::WindowText), kNavy);
    // Continue is the one control that takes the focus.
    std::vector<QString> focusable;
    // findChildren searches at every depth, so controls nested in the panels are checked too, not
    // only the client area's direct children.
    for (QWidget* w : box->ClientArea()->findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            focusable.push_back(w->objectName());
    // Any other control with a focus policy, even a label, lengthens this list and fails the
    // check.
    EXPECT_EQ(focusable, (std::vector<QString>{"ButContinue"}));
}

// Each control's parent and geometry are compared exactly, in its parent's coordinates, and each
// control must be visible.
TEST_F(AboutTest, ControlsStandWhereDesigned)
{
    OpenBox();
    struct Case {
        QWidget* control;
        QWidget* parent;
        QRect place;
    };
    // The link rows are 14 high and touch: 123, 137, 151 and 165. The 6-high spacer then runs from
    // 179 to 185, leaving 2 of the panel's 187 for its bottom bevel.
    const Case cases[] = {
        {box->GradPanel1, box->ClientArea(), {0, 0, 298, 230}},
        {box->Panel1, box->GradPanel1, {8, 6, 281, 187}},
        {box->ProgramIcon, box->Panel1, {4, 4, 32, 32}},
        {box->ProductName, box->Panel1, {49, 1, 121, 26}},
        {box->lblBit, box->Panel1, {174, 1, 103, 12}},
        {box->lblRegisteredUserName, box->Panel1, {36, 25, 261, 16}},
        {box->lblverinfo, box->Panel1, {8, 40, 265, 16}},
        {box->DataLabel1, box->Panel1, {4, 53, 273, 16}},
        {box->lblNotice, box->Panel1, {2, 67, 277, 13}},
        {box->lblTelephone, box->Panel1, {4, 80, 273, 16}},
        // The links and the spacer stack up from the bottom of the panel, inside its bevels.
        {box->URLlabel4, box->Panel1, {2, 123, 277, 14}},
        {box->URLlabel1, box->Panel1, {2, 137, 277, 14}},
        {box->URLlabel3, box->Panel1, {2, 151, 277, 14}},
        {box->urllblLink, box->Panel1, {2, 165, 277, 14}},
        {box->Label1, box->Panel1, {2, 179, 277, 6}},
        {box->ButContinue, box->GradPanel1, {28, 199, 246, 26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        // The parent is compared so that a control moved into another container fails even at the
        // same coordinates.
        EXPECT_EQ(c.control->parentWidget(), c.parent);
        EXPECT_EQ(c.control->geometry(), c.place);
        EXPECT_TRUE(c.control->isVisible());
    }
}

TEST_F(AboutTest, TextsAndFonts)
{
    OpenBox();
    struct Case {
        TLabel* label;
        QString text;
        const char* family;
        int pixels;
        bool bold;
        QColor colour;
        Qt::Alignment alignment;
    };
    // DataLabel1's text is compared with itself, so only its font, colour and alignment are
    // checked here.
    const Case cases[] = {
        {box->ProductName, "Huebox", "Times New Roman", 24, true, kBlue, Qt::AlignLeft},
        {box->lblBit, " Win 95/98/00/NT/ME/XP", "Arial", 9, false, kNavy, Qt::AlignRight},
        {box->lblRegisteredUserName, "Compliments of Larkspur Works", "Arial", 11, true, kNavy, Qt::AlignHCenter},
        {box->lblNotice, QString::fromUtf8(maker::kNotice), "Arial", 11, true, kNavy, Qt::AlignHCenter},
        {box->lblTelephone, QString::fromUtf8(maker::kTelephone), "Arial", 11, true, kNavy, Qt::AlignHCenter},
        {box->lblverinfo, "version: 3.0.0", "Arial", 11, true, kNavy, Qt::AlignHCenter},
        {box->DataLabel1, box->DataLabel1->text(), "Arial", 11, true, kNavy, Qt::AlignHCenter},
        {box->Label1, "  ", "Arial", 5, true, kNavy, Qt::AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        EXPECT_EQ(c.label->text(), c.text);
        EXPECT_EQ(c.label->font().families().last(), c.family);
        EXPECT_EQ(c.label->font().pixelSize(), c.pixels);
        EXPECT_EQ(c.label->font().bold(), c.bold);
        EXPECT_EQ(c.label->palette().color(QPalette::WindowText), c.colour);
        // Only the horizontal bits are compared, so a label's vertical alignment may change
        // without failing this test.
        EXPECT_EQ(c.label->alignment() & Qt::AlignHorizontal_Mask, c.alignment);
    }
    EXPECT_TRUE(box->lblTelephone->wordWrap());
    // The registered-user line has its own white fill, which is painted only because
    // autoFillBackground is on.
    EXPECT_EQ(box->lblRegisteredUserName->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(box->lblRegisteredUserName->autoFillBackground());
    EXPECT_EQ(box->Panel1->palette().color(QPalette::Window), QColor(Qt::white));
    // A raised inner bevel inside a lowered outer one gives the panel's edge its two bevels.
    EXPECT_EQ(box->Panel1->BevelInner(), TPanel::bvRaised);
    EXPECT_EQ(box->Panel1->BevelOuter(), TPanel::bvLowered);
    // The ampersand makes C Continue's access key, the Alt+C of the behaviour tests.
    EXPECT_EQ(box->ButContinue->text(), "&Continue");
    EXPECT_TRUE(box->ButContinue->cancel());
}

TEST_F(AboutTest, FourLinksToTheMakersPages)
{
    OpenBox();
    struct Case {
        TURLlabel* link;
        const char* address;
    };
    const Case cases[] = {
        {box->URLlabel4, maker::kProductPage1},
        {box->URLlabel1, maker::kProductPage2},
        {box->URLlabel3, maker::kProductPage3},
        {box->urllblLink, maker::kHomePage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // A link's caption is its address with one leading blank, while the address it opens has
        // none.
        EXPECT_EQ(c.link->Caption(), std::string(" ") + c.address);
        EXPECT_EQ(c.link->URL(), c.address);
        EXPECT_EQ(c.link->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_FALSE(c.link->autoFillBackground());
        EXPECT_TRUE(c.link->toolTip().isEmpty());
        EXPECT_EQ(c.link->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter);
        const QFont font = c.link->font();
        EXPECT_EQ(font.families().last(), "Arial");
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_TRUE(font.bold());
        EXPECT_TRUE(font.underline());
        EXPECT_EQ(c.link->palette().color(QPalette::WindowText), kBlue);
    }
}

TEST_F(AboutTest, IconIsTheProgramIcon)
{
    OpenBox();
    // Both images are converted to RGB32 so that their formats match and alpha is dropped from
    // both alike.
    const QImage shown = box->ProgramIcon->Pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon = QImage(":/huebox/icon.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(shown, icon);
    // Drawn at its natural size in the corner of the white panel, which shows through where the
    // icon is transparent.
    QImage onWhite(32, 32, QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(0, 0, QImage(":/huebox/icon.png"));
    // Grabs only the 32 by 32 square at the icon's place (4, 4) in the panel, which keeps the
    // panel's bevels out of the comparison.
    const QImage painted = box->Panel1->grab(QRect(4, 4, 32, 32)).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, onWhite);
}
