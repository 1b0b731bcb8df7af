// Reading values: trimming, quotes, and the two ways of reading an integer.

#include "ProfileTestFiles.h"

#include "platform/core/ProfileFile.h"

#include <climits>

namespace huebox::test {
namespace {

// Each test gets the fresh temporary folder that ProfileFileTest makes in SetUp, so these files
// never see one another's bytes.
class ProfileRead : public ProfileFileTest {
protected:
    // A file holding one key "k" in section "S" written as `line` ("k=..." or anything else).
    std::string FileWithLine(const std::string& line)
    {
        // Every call reuses the same name, and WriteBytes truncates, so each case replaces the
        // file left by the one before; lines end in CRLF, as the writer produces them.
        const std::string path = PathOf("read.ini");
        WriteBytes(path, "[S]\r\n" + line + "\r\n");
        return path;
    }
};

TEST_F(ProfileRead, ValuesAreTrimmedAndLoseOnePairOfQuotes)
{
    struct Case {
        const char* line;
        const char* value;
    };
    // A value starts after the first "=", loses surrounding blanks and tabs, then loses one pair
    // of matching quotes: "k=\"\"inner\"\"" keeps "\"inner\"", while a lone or mismatched quote
    // stays.
    const Case cases[] = {
        {"k=plain", "plain"},
        {"  k  =   padded value \t ", "padded value"},
        {"k=\"double quoted\"", "double quoted"},
        {"k='single quoted'", "single quoted"},
        {"k=  \" blanks inside quotes stay \"  ", " blanks inside quotes stay "},
        {"k=\"\"inner\"\"", "\"inner\""}, // one pair only
        {"k=\"mismatched'", "\"mismatched'"},
        {"k=\"", "\""},
        {"k=\"\"", ""},
        {"k=", ""},
        {"k=a=b", "a=b"}, // the first "=" ends the name
    };
    // The default is never expected here: a key that is present with an empty value ("k=") reads
    // as "", not as the default.
    for (const Case& c : cases)
        EXPECT_EQ(GetPrivateProfileString("S", "k", "default", FileWithLine(c.line)), c.value) << c.line;
}

TEST_F(ProfileRead, NamesAreTrimmedOnBothSides)
{
    const std::string path = PathOf("a.ini");
    WriteBytes(path, "  [  Spaced Section  ]  \r\n\tSpaced Key\t= v\r\n");

    EXPECT_EQ(GetPrivateProfileString("Spaced Section", "Spaced Key", "", path), "v");
    // Section and key names are matched after trimming and without regard to case.
    EXPECT_EQ(GetPrivateProfileString(" spaced section ", " SPACED KEY ", "", path), "v");
}

TEST_F(ProfileRead, MissingSectionKeyOrFileGivesTheDefault)
{
    const std::string path = FileWithLine("k=1");

    EXPECT_EQ(GetPrivateProfileString("Other", "k", "dflt", path), "dflt");
    EXPECT_EQ(GetPrivateProfileString("S", "other", "dflt", path), "dflt");
    // A missing file gives the default for both the string and the integer reader.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", PathOf("absent.ini")), "dflt");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 5, PathOf("absent.ini")), 5);
}

TEST_F(ProfileRead, KeyFromTheNextSectionIsNotFound)
{
    const std::string path = PathOf("a.ini");
    // The search for "k" under [A] stops at the [B] header instead of running on into the next
    // section.
    WriteBytes(path, "[A]\r\nx=1\r\n[B]\r\nk=2\r\n");

    EXPECT_EQ(GetPrivateProfileString("A", "k", "none", path), "none");
}

// GetPrivateProfileInt reads as Windows does; TIniFile::ReadInteger wants the whole value to be a
// decimal integer. The same values, side by side, show where the two differ.
TEST_F(ProfileRead, IntegersTable)
{
    constexpr int kDefault = 42;
    struct Case {
        const char* line;
        int windows;   // GetPrivateProfileInt
        int wholeOnly; // TIniFile::ReadInteger
    };
    // Trace "k=2147483648": 2^31 taken as a signed 32-bit value is -2^31, so the Windows column is
    // INT_MIN, while ReadInteger refuses the out-of-range number and gives 42; "k=4294967297" is
    // 2^32 + 1, which wraps to 1.
    const Case cases[] = {
        {"k=12abc", 12, kDefault},
        {"k=  -5", -5, -5},
        {"k=+7", 7, 7},
        {"k=abc", 0, kDefault},
        {"k=", kDefault, kDefault},
        {"k=\"\"", kDefault, kDefault},
        {"k='15'", 15, 15},
        {"k=-", 0, kDefault},
        {"k=- 5", 0, kDefault},
        {"k=+-5", 0, kDefault},
        {"k=1 2", 1, kDefault},
        {"k=0x1F", 0, kDefault},
        {"k=007", 7, 7},
        {"k=2147483647", INT_MAX, INT_MAX},
        {"k=-2147483648", INT_MIN, INT_MIN},
        {"k=2147483648", INT_MIN, kDefault},  // Windows wraps at 32 bits
        {"k=4294967297", 1, kDefault},
        {"k=99999999999999999999", 1661992959, kDefault}, // (10^20 - 1) mod 2^32
        {"other=1", kDefault, kDefault}, // missing key
    };
    for (const Case& c : cases) {
        const std::string path = FileWithLine(c.line);
        EXPECT_EQ(GetPrivateProfileInt("S", "k", kDefault, path), c.windows) << c.line;
        // A fresh TIniFile is opened on the rewritten file for each case.
        EXPECT_EQ(TIniFile(path).ReadInteger("S", "k", kDefault), c.wholeOnly) << c.line;
    }
}

TEST_F(ProfileRead, IniFileRoundTripsStringsAndIntegers)
{
    // round.ini does not exist yet; the first write creates it.
    TIniFile ini(PathOf("round.ini"));
    ini.WriteInteger("TColorSelectorForm", "PixelsPerInch", 96);
    ini.WriteInteger("TColorSelectorForm", "Left", -1200);
    ini.WriteString("TColorSelectorForm", "NormPos", "10,20,330,300");

    EXPECT_EQ(ini.ReadInteger("TColorSelectorForm", "PixelsPerInch", 0), 96);
    EXPECT_EQ(ini.ReadInteger("TColorSelectorForm", "Left", 0), -1200);
    EXPECT_EQ(ini.ReadString("TColorSelectorForm", "NormPos", ""), "10,20,330,300");
    // A key never written gives the default.
    EXPECT_EQ(ini.ReadString("TColorSelectorForm", "Absent", "dflt"), "dflt");
}

} // namespace
} // namespace huebox::test
