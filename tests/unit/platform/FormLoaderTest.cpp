// Building windows from descriptions: values, layout, the values dropped on purpose and the errors of
// damaged descriptions. Events are connected by the generated bindings (BindingTest.cpp).
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/core/Exceptions.h"
#include "platform/forms/Align.h"
#include "platform/forms/Description.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormLoader.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace huebox;

namespace {

// A bare TForm whose Load parses and loads in one step. It names the window TTestForm for both the
// reader and the loader, so every message starts with TTestForm description.
class TTestForm : public TForm {
    Q_OBJECT
public:
    void Load(const std::string& text) { LoadDescription(this, ParseDescription(text, "TTestForm"), {}, "TTestForm"); }
};

std::string Wrap(const std::string& body)
{
    return "object TestForm: TTestForm\n  ClientWidth = 265\n  ClientHeight = 331\n" + body + "end\n";
}

} // namespace

TEST(formloader, AlignedPanelsStackAndClientFillsTheRest)
{
    TTestForm form;
    form.Load(Wrap("  object Top1: TPanel\n    Align = alTop\n    Height = 50\n    BevelOuter = bvNone\n  end\n"
                   "  object Top2: TPanel\n    Align = alTop\n    Height = 46\n    BevelInner = bvLowered\n"
                   "    object Inner: TLabel\n      Align = alBottom\n      Height = 14\n    end\n"
                   "    object Free: TLabel\n      Left = 144\n      Top = 4\n      AutoSize = False\n      Width = 30\n      Height = 10\n    end\n  end\n"
                   "  object Bottom1: TPanel\n    Align = alBottom\n    Height = 32\n  end\n"
                   "  object Bottom2: TPanel\n    Align = alBottom\n    Height = 34\n  end\n"
                   "  object Rest: TPanel\n    Align = alClient\n  end\n"));
    auto geometry = [&](const char* name) { return form.findChild<QWidget*>(name)->geometry(); };
    EXPECT_EQ(form.ClientArea()->size(), QSize(265, 331));
    // Aligned children take edges in the order given. Tops stack down: 0 to 50, then 50 to 96.
    // Bottoms stack up from 331: Bottom1 at 331 - 32 = 299, then Bottom2 at 299 - 34 = 265. The
    // client panel fills 96 to 265, a height of 169.
    EXPECT_EQ(geometry("Top1"), QRect(0, 0, 265, 50));
    EXPECT_EQ(geometry("Top2"), QRect(0, 50, 265, 46));
    EXPECT_EQ(geometry("Bottom1"), QRect(0, 299, 265, 32));
    EXPECT_EQ(geometry("Bottom2"), QRect(0, 265, 265, 34));
    EXPECT_EQ(geometry("Rest"), QRect(0, 96, 265, 169));
    // Two bevels of one pixel each: the aligned label lies inside them.
    EXPECT_EQ(geometry("Inner"), QRect(2, 30, 261, 14));
    // Without AutoSize or alignment, the label keeps the Left, Top, Width and Height written for
    // it.
    EXPECT_EQ(geometry("Free"), QRect(144, 4, 30, 10));

    form.show();
    // The client area grows by 35 in width and 20 in height. Events are processed so alignment
    // runs again: the client panel takes the 20 (169 to 189), and the bottom panels move down (299
    // to 319).
    form.resize(300, form.height() + 20);
    QCoreApplication::processEvents();
    EXPECT_EQ(geometry("Rest"), QRect(0, 96, 300, 189));
    EXPECT_EQ(geometry("Bottom1"), QRect(0, 319, 300, 32));
}

TEST(formloader, FontsColoursAndPlainTextCaptions)
{
    TTestForm form;
    // Font values on the form reach labels that set none: Height -11 gives pixel size 11, and
    // clNavy gives 0,0,0x80. The second label overrides the height and clears bold with an empty
    // Style set. Its Color sets the Window role.
    form.Load(Wrap("  Font.Name = 'Arial'\n  Font.Height = -11\n  Font.Style = [fsBold]\n  Font.Color = clNavy\n"
                   "  object Inherits: TLabel\n    Caption = '<b>not bold</b>'\n  end\n"
                   "  object Own: TLabel\n    Font.Height = -13\n    Font.Style = []\n    Color = clWhite\n  end\n"));
    auto* inherits = form.findChild<TLabel*>("Inherits");
    auto* own = form.findChild<TLabel*>("Own");
    EXPECT_EQ(inherits->font().pixelSize(), 11);
    EXPECT_TRUE(inherits->font().bold());
    EXPECT_EQ(inherits->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    // The caption is plain text, so the tags stay literal.
    EXPECT_EQ(inherits->textFormat(), Qt::PlainText);
    EXPECT_EQ(inherits->Caption(), "<b>not bold</b>");
    EXPECT_EQ(own->font().pixelSize(), 13);
    EXPECT_FALSE(own->font().bold());
    EXPECT_EQ(own->palette().color(QPalette::Window), QColor(Qt::white));
}

// Values the program has no use for load without an error and change nothing; those of a viewer
// only on a viewer.
TEST(formloader, IgnoredValuesLoadAndChangeNothing)
{
    // Loading must not raise. The accepted values leave no dynamic property behind, and TabStop =
    // False leaves the focus policy of a default TLabel.
    TTestForm form;
    form.Load(Wrap("  object V: THTMLViewer\n    DefPreFontName = 'Courier New'\n    ScrollBars = ssNone\n"
                   "    HistoryMaxCount = 0\n    NoSelect = False\n    ShowHint = True\n  end\n"
                   "  object L: TLabel\n    Caption = 'x'\n    ShowHint = False\n    ParentFont = True\n"
                   "    ParentColor = False\n    TabStop = False\n  end\n"));
    auto* label = form.findChild<TLabel*>("L");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->focusPolicy(), TLabel().focusPolicy());
    EXPECT_TRUE(label->dynamicPropertyNames().isEmpty());
    EXPECT_TRUE(form.findChild<QWidget*>("V")->dynamicPropertyNames().isEmpty());
}

TEST(formloader, DamagedDescriptionsNameWindowLineAndProblem)
{
    struct Case {
        const char* body;
        const char* message;
    };
    const Case cases[] = {
        {"  object X: TNoSuchClass\n  end\n", "TTestForm description, line 4: unknown class TNoSuchClass"},
        {"  object X: TLabel\n    Colour = clRed\n  end\n", "TTestForm description, line 5: unknown property Colour of TLabel"},
        {"  object X: TLabel\n    Alignment = taMiddle\n  end\n", "TTestForm description, line 5: bad value for Alignment"},
        {"  object X: TLabel\n    WordWrap = Yes\n  end\n", "TTestForm description, line 5: True or False expected for WordWrap"},
        {"  object X: TLabel\n    Caption = 12\n  end\n", "TTestForm description, line 5: a string expected for Caption"},
        {"  object X: TLabel\n    Color = clPlaid\n  end\n", "TTestForm description, line 5: bad colour for Color"},
        {"  object X: TLabel\n    OnClick = 'Clicked'\n  end\n", "TTestForm description, line 5: the event OnClick needs a handler name"},
        {"  object X: TLabel\n    ShowHint = Maybe\n  end\n", "TTestForm description, line 5: bad value for ShowHint"},
        {"  object X: TLabel\n    ScrollBars = ssNone\n  end\n", "TTestForm description, line 5: unknown property ScrollBars of TLabel"},
        {"  object X: THTMLViewer\n    HistoryMaxCount = 'none'\n  end\n", "TTestForm description, line 5: bad value for HistoryMaxCount"},
        {"  Menu = NoSuchMenu\n", "TTestForm description, line 4: no object named NoSuchMenu"},
        {"  object X: TLabel\n    Font.Style = [fsWavy]\n  end\n", "TTestForm description, line 5: unknown font style fsWavy"},
        {"  object X: TLabel\n    Left = 1000000\n  end\n", "TTestForm description, line 5: a number expected for Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // A new form is made for each case, so nothing loaded before an error carries into the
        // next case.
        TTestForm form;
        try {
            form.Load(Wrap(c.body));
            ADD_FAILURE() << "no error";
        } catch (const EDescriptionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(formloader, DescriptionOfAnotherWindowIsRefused)
{
    TTestForm form;
    // The root's class TOther is not the form's class, so loading refuses it.
    EXPECT_THROW(LoadDescription(&form, ParseDescription("object X: TOther\nend\n", "TTestForm"), {}, "TTestForm"),
                 EDescriptionError);
}

#include "FormLoaderTest.moc"
