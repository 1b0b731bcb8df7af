// The version line: read from the version record of the running program file.
#include "AboutFixture.h"

#include "platform/controls/Label.h"
#include "platform/core/Files.h"

using namespace huebox;

TEST(VersionText, RealProgramShowsTwoOneTwo)
{
    EXPECT_EQ(VersionText(HUEBOX_PROGRAM_FILE), "version: 2.1.2");
}

TEST(VersionText, FourthNumberIsNeverShown)
{
    // This test program carries file version 3.0.0.7.
    EXPECT_EQ(VersionText(ProgramFilePath()), "version: 3.0.0");
}

TEST(VersionText, FileWithoutRecordShowsZeros)
{
    EXPECT_EQ(VersionText("/nonexistent/huebox"), "version: 0.0.0");
}

TEST_F(AboutTest, BoxShowsTheVersionOfTheRunningProgram)
{
    OpenBox();
    EXPECT_EQ(box->lblverinfo->text(), "version: 3.0.0");
}
