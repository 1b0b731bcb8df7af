// The character a key types for OnKeyPress: one rule for the window's key preview and the viewer.
#include "platform/forms/TypedCharacter.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace huebox;

namespace {

// One row of the table: the key code, modifiers and text of a synthetic key press, and the
// character TypedCharacter must return, where 0 means the key types nothing.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    char expected;
};

} // namespace

TEST(TypedCharacter, TableOfKeys)
{
    // Escape, Return, keypad Enter and Backspace give their control codes; letters and the blank
    // give their text; a Latin-1 character comes through as its single byte; text beyond Latin-1
    // becomes '?'; control combinations, Tab, lone modifiers, arrows and function keys give 0.
    const KeyCase cases[] = {
        {"Escape", Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)), 27},
        {"Return", Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {"letter", Qt::Key_A, Qt::NoModifier, "a", 'a'},
        {"capital", Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        {"blank", Qt::Key_Space, Qt::NoModifier, " ", ' '},
        {"Latin-1 letter", Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9)), static_cast<char>(0xE9)},
        {"beyond Latin-1", Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x20AC)), '?'},
        {"control combination", Qt::Key_A, Qt::ControlModifier, QString(QChar(1)), 0},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", 0},
        {"modifier alone", Qt::Key_Shift, Qt::ShiftModifier, "", 0},
        {"arrow", Qt::Key_Left, Qt::NoModifier, "", 0},
        {"function key", Qt::Key_F5, Qt::NoModifier, "", 0},
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        // Both sides go through int, so a byte such as 0xE9 compares equal whether char is signed
        // or not, and a failure prints a number.
        EXPECT_EQ(static_cast<int>(TypedCharacter(event)), static_cast<int>(c.expected)) << c.name;
    }
}
