/*
 * Checks the reader and writer of text window descriptions. ParseDescription turns text into a
 * TDescObject tree of names, classes, properties (each with its value and source line) and child
 * objects. WriteDescription turns such a tree back into text. The second argument of
 * ParseDescription is the window name that starts every error message. The tests read every value
 * kind, write a tree and read it back, match the exact message for each kind of damage, and refuse
 * nesting too deep to follow.
 */
#include "platform/core/Exceptions.h"
#include "platform/forms/Description.h"

#include <gtest/gtest.h>

using namespace huebox;
using namespace std::string_literals;

TEST(description, ReadsEveryValueKindInOrder)
{
    // Each value kind appears once. The string is joined from quoted pieces and #codes: #13#10
    // gives CR LF, and a doubled quote gives one quote. The binary value uses lowercase hex and
    // runs over two lines, and one list holds an empty string.
    const std::string text =
        "object Main: TMain\n"
        "  Caption = ' Color '#13#10'Picker''s'\n"
        "  Left = -3\n"
        "  Align = alTop\n"
        "  Font.Style = [fsBold, fsUnderline]\n"
        "  Empty = []\n"
        "  Data = {\n"
        "    00FF7a\n"
        "    10}\n"
        "  Lines = (\n"
        "    ''\n"
        "    '<HTML>')\n"
        "  object Child: TPanel\n"
        "  end\n"
        "end\n";
    const TDescObject root = ParseDescription(text, "TMain");
    EXPECT_EQ(root.name, "Main");
    EXPECT_EQ(root.className, "TMain");
    // There are seven properties, not eight: the nested object goes to children, and the dotted
    // Font.Style is one property.
    ASSERT_EQ(root.properties.size(), 7u);
    EXPECT_EQ(root.properties[0].value.text, " Color \r\nPicker's");
    EXPECT_EQ(root.properties[1].value.integer, -3);
    EXPECT_EQ(root.properties[2].value.kind, TDescValue::Kind::Identifier);
    EXPECT_EQ(root.properties[3].value.items, (std::vector<std::string>{"fsBold", "fsUnderline"}));
    EXPECT_TRUE(root.properties[4].value.items.empty());
    EXPECT_EQ(root.properties[5].value.bytes, (std::vector<std::uint8_t>{0x00, 0xFF, 0x7A, 0x10}));
    EXPECT_EQ(root.properties[6].value.items, (std::vector<std::string>{"", "<HTML>"}));
    EXPECT_EQ(root.properties[6].line, 10);
    ASSERT_EQ(root.children.size(), 1u);
    EXPECT_EQ(root.children[0].line, 13);
}

TEST(description, WriterOutputReadsBackUnchanged)
{
    TDescObject root{"Main", "TMain", {}, {}, 0};
    std::vector<std::uint8_t> bytes;
    // These are 300 bytes of i * 7 cut to 8 bits, so the values wrap: i = 37 gives 259, stored as
    // 3.
    for (int i = 0; i < 300; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7));
    // Quotes, a tab and a control character must be written so that the reader gives back the same
    // bytes.
    root.properties.push_back({"Caption", TDescValue::String("it's\t'quoted'\x01"), 0});
    root.properties.push_back({"Empty", TDescValue::String(""), 0});
    // The LL suffix keeps 2147483648 from overflowing int before it is negated.
    root.properties.push_back({"Big", TDescValue::Integer(-2147483648LL), 0});
    root.properties.push_back({"Data", TDescValue::Binary(bytes), 0});
    // The items are an empty one, one with a quote, and one starting with the # that begins a
    // character code outside quotes.
    root.properties.push_back({"Lines", TDescValue::Strings({"", "a'b", "#x"}), 0});
    root.properties.push_back({"Style", TDescValue::Set({"fsBold"}), 0});
    root.children.push_back({"Inner", "TPanel", {{"Align", TDescValue::Identifier("alTop"), 0}}, {}, 0});

    const TDescObject back = ParseDescription(WriteDescription(root), "TMain");
    ASSERT_EQ(back.properties.size(), root.properties.size());
    EXPECT_EQ(back.properties[0].value.text, "it's\t'quoted'\x01");
    EXPECT_EQ(back.properties[1].value.text, "");
    EXPECT_EQ(back.properties[2].value.integer, -2147483648LL);
    EXPECT_EQ(back.properties[3].value.bytes, bytes);
    EXPECT_EQ(back.properties[4].value.items, (std::vector<std::string>{"", "a'b", "#x"}));
    EXPECT_EQ(back.properties[5].value.items, (std::vector<std::string>{"fsBold"}));
    ASSERT_EQ(back.children.size(), 1u);
    EXPECT_EQ(back.children[0].properties[0].value.text, "alTop");
}

// Every damaged description is refused with the window, the line and the problem.
TEST(description, DamagedTextNamesWindowLineAndProblem)
{
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"", "TMain description, line 1: the description ends too early"},
        {"object Main: TMain\n  Left = 3\n", "TMain description, line 3: the description ends inside object Main (no 'end')"},
        {"object Main: TMain\n  Caption = 'open\nend\n", "TMain description, line 2: unterminated string"},
        {"object Main: TMain\n  Left = 3x\nend\n", "TMain description, line 2: '=' was expected"},
        {"object Main: TMain\n  Data = {0G}\nend\n", "TMain description, line 2: bad hexadecimal digit in a binary value"},
        {"object Main: TMain\n  Data = {0\n", "TMain description, line 2: bad hexadecimal digit in a binary value"},
        {"object Main: TMain\n  Style = [a b]\nend\n", "TMain description, line 2: ',' or ']' was expected in a set"},
        {"object Main: TMain\n  Left = 99999999999999999999\nend\n", "TMain description, line 2: bad number '99999999999999999999'"},
        {"object Main: TMain\n  Left = \nend\n", "TMain description, line 2: a value was expected"},
        {"object Main: TMain\nend\nextra\n", "TMain description, line 3: text after the last 'end'"},
        {"object Main TMain\nend\n", "TMain description, line 1: ':' was expected"},
        {"object Main: TMain\n  Caption = #300\nend\n", "TMain description, line 2: bad character code in a string"},
        // A character the reader stumbles on is quoted when printable, else given by its code.
        {"object Main: TMain\n  Left = ;\nend\n", "TMain description, line 2: a value was expected, not ';'"},
        {"object Main: TMain\n  Left = \0\nend\n"s, "TMain description, line 2: a value was expected, not character #0"},
        {"object\x01Main: TMain\nend\n", "TMain description, line 1: a name was expected, not character #1"},
        {"object Main: TMain\n  Caption = caf\xE9\nend\n", "TMain description, line 2: a name was expected, not character #233"},
        {"object Main: TMain\n  \xC3\xA9 = 1\nend\n", "TMain description, line 2: a name was expected, not character #195"},
        {"object Main: TMain\n  Style = [']\nend\n", "TMain description, line 2: a name was expected, not character #39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Only EDescriptionError is caught, so any other exception fails the test. A parse that
        // returns falls through to ADD_FAILURE.
        try {
            ParseDescription(c.text, "TMain");
            ADD_FAILURE() << "no error";
        } catch (const EDescriptionError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(description, DeepNestingIsRefusedNotOverflowed)
{
    // This opens 100000 objects one inside another and never closes them. Either a depth limit or
    // the early end may raise the error, but the parse must throw rather than exhaust the stack.
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "object A: TPanel\n";
    EXPECT_THROW(ParseDescription(text, "TMain"), EDescriptionError);
}
