// The controls as a user meets them: links that open, labels that copy, panels with bevels.
#include "platform/controls/Edit.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/controls/URLLabel.h"
#include "platform/desktop/Shell.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace huebox;

namespace {

// Swaps the shell's opener for a log of addresses, and puts back an empty opener after each test.
class OpenedAddresses : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetShellOpener([this](const std::string& address) { opened.push_back(address); });
    }
    void TearDown() override { SetShellOpener({}); }

    // Press and release at the same point. The default (2,2) lies inside the 100 by 14 labels the
    // tests use.
    static void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, QPoint at = {2, 2})
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
    }

    std::vector<std::string> opened;
};

} // namespace

using urllabel = OpenedAddresses;

TEST_F(urllabel, ClickOpensTrimmedAddressOrCaption)
{
    struct Case {
        const char* url;
        const char* caption;
        std::vector<std::string> opened;
    };
    // URLs are trimmed of whitespace. A blank URL falls back to the trimmed caption, and control
    // characters alone open nothing. For mail links, only to, subject, cc and body survive, in any
    // case. ATTACH, attachment, bcc and from are dropped, and so is the #part fragment, while
    // mailto keeps its case.
    const Case cases[] = {
        {" https://a.example/x \t", "Caption", {"https://a.example/x"}},
        {"   ", " https://caption.example ", {"https://caption.example"}},
        {"", "", {}},
        {"\x01", " \x02 ", {}},
        {"has \"quotes\"; rm -rf", "c", {"has \"quotes\"; rm -rf"}}, // handed on as one argument, unchanged
        {"mailto:a@b.example", "c", {"mailto:a@b.example"}},
        // A mail link passes on only who gets the message, its subject and its text.
        {"mailto:a@b.example?attach=/etc/shadow", "c", {"mailto:a@b.example"}},
        {"MAILTO:a@b.example?Subject=Hi%20there&ATTACH=%2Fetc%2Fshadow&cc=c@d.example&bcc=e@f.example"
         "&body=x%26y&from=me&to=g@h.example#part",
         "c", {"MAILTO:a@b.example?Subject=Hi%20there&cc=c@d.example&body=x%26y&to=g@h.example"}},
        {"mailto:?attachment=/home/u/.ssh/id_rsa&to=a@b.example", "c", {"mailto:?to=a@b.example"}},
        // Only web and mail addresses are opened; the others do nothing visible.
        {"file:///etc/passwd", "c", {}},
        {"", "/etc/passwd", {}},
        {"smb://server/share", "c", {}},
        {"javascript:alert(1)", "c", {}},
        {"sftp://host/", "c", {}},
    };
    for (const Case& c : cases) {
        TURLlabel label;
        label.resize(100, 14);
        label.SetCaption(c.caption);
        label.SetURL(c.url);
        // Cleared on each pass, so each case's expectation sees only its own click.
        opened.clear();
        Click(&label);
        EXPECT_EQ(opened, c.opened) << c.url;
    }
}

TEST_F(urllabel, OnlyLeftClicksInsideOpen)
{
    TURLlabel label;
    label.resize(100, 14);
    label.SetURL("https://a.example");
    // A right click opens nothing.
    Click(&label, Qt::RightButton);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &press);
    // A left press inside with a release at x=200, outside the 100-pixel label, opens nothing
    // either.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(200, 2), QPointF(200, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &release);
    EXPECT_TRUE(opened.empty());
}

TEST_F(urllabel, ActiveColourWhilePressedThenPreviousColour)
{
    TURLlabel label;
    label.resize(100, 14);
    // At rest the text is blue and underlined, with a hand cursor.
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &press);
    // While the button is held, the text turns purple, 0x80,0,0x80. The release brings back the
    // earlier blue.
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0x80, 0, 0x80));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &release);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(urllabel, CopyUrlCopiesTheCaptionNotTheAddress)
{
    TURLlabel label;
    label.SetURL("https://a.example/product");
    label.SetCaption("Try our product ");
    // The context menu with its one action exists only after Loaded.
    label.Loaded();
    auto* menu = label.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), "Copy URL");
    menu->actions()[0]->trigger();
    // The caption is copied as set, with its trailing space, and not the URL.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Try our product ");
}

TEST_F(urllabel, SettingTheAddressChangesACaptionThatIsStillTheName)
{
    TURLlabel label;
    label.setObjectName("urllblLink");
    label.SetCaption("urllblLink");
    label.SetURL("https://a.example");
    // A caption that still equals the object name is taken over by the URL. A caption set to
    // something else survives a new URL.
    EXPECT_EQ(label.Caption(), "https://a.example");
    label.SetCaption("Shown");
    label.SetURL("https://b.example");
    EXPECT_EQ(label.Caption(), "Shown");
}

TEST(edit, HiddenEditStillCarriesTextToTheClipboard)
{
    QGuiApplication::clipboard()->setText("before");
    TEdit edit;
    // Hidden before any text is set, so the copy cannot rely on the edit being shown.
    edit.setVisible(false);
    edit.SetText("#FF9966");
    edit.SelectAll();
    edit.CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#FF9966");
}

TEST(panel, RaisedOuterAndLoweredInnerBevels)
{
    TPanel panel;
    panel.SetBevelOuter(TPanel::bvRaised);
    panel.SetBevelInner(TPanel::bvLowered);
    panel.resize(20, 10);
    const QImage image = panel.grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));          // outer raised: light top left
    EXPECT_EQ(image.pixelColor(19, 9), QColor(0x80, 0x80, 0x80));  // outer raised: dark bottom right
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0x80, 0x80, 0x80));   // inner lowered: dark top left
    EXPECT_EQ(image.pixelColor(18, 8), QColor(Qt::white));         // inner lowered: light bottom right
    // Each bevel is one pixel, so the contents are inset by 2 on each side: 20-4=16 and 10-4=6.
    EXPECT_EQ(panel.contentsRect(), QRect(2, 2, 16, 6));
}

// A part of the panel painted alone (a label's text over it changed) looks like the same part of
// the whole panel: bevel lines crossing it, its corners, the caption, and plain inside.
TEST(panel, PartRepaintedAloneLooksAsInTheWhole)
{
    TPanel panel;
    panel.SetBevelOuter(TPanel::bvRaised);
    panel.SetBevelInner(TPanel::bvLowered);
    panel.SetCaption("Wg");
    panel.resize(60, 30);
    const QImage whole = panel.grab().toImage();
    // The parts are the top bevel line, a strip of the right edge, the bottom-left corner, the
    // middle where the caption is, a patch just inside the inner bevel, and the full-height right
    // side.
    for (const QRect part : {QRect(0, 0, 60, 1), QRect(58, 3, 2, 20), QRect(0, 25, 9, 5), QRect(20, 8, 20, 14),
                             QRect(5, 5, 6, 6), QRect(55, 0, 5, 30)})
        EXPECT_EQ(panel.grab(part).toImage(), whole.copy(part)) << part.x() << "," << part.y() << " " << part.width()
                                                               << "x" << part.height();
}

TEST(coollabel, ShadowTowardTheTopLeft)
{
    TCoolLabel label;
    label.setFont(QFont("Arial", 20, QFont::Bold));
    label.setShadowColor(Qt::cyan);
    // A negative offset puts the shadow up and to the left.
    label.setShadowOffset(-1);
    label.SetCaption("W");
    label.resize(40, 30);
    QPalette p = label.palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    label.setPalette(p);
    const QImage image = label.grab().toImage();
    bool shadow = false;
    bool text = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The text and shadow colours differ from each other and from the white ground. The
            // test checks only that both appear somewhere, not where the shadow falls.
            shadow |= image.pixelColor(x, y) == QColor(Qt::cyan);
            text |= image.pixelColor(x, y) == QColor(0, 0, 0x80);
        }
    EXPECT_TRUE(shadow);
    EXPECT_TRUE(text);
}
