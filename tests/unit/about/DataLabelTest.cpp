// The revision line: the program file's date as " Revised:  <month> <day>, <year> ".
#include "AboutFixture.h"

#include "platform/controls/DataLabel.h"
#include "platform/core/Files.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace huebox;

namespace {

// A file last written at the given local time.
std::string FileWrittenAt(const QTemporaryDir& dir, const QDateTime& when)
{
    const QString path = dir.filePath("program");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.close();
    // Opened again without writing, so that no later write moves the time on.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    return path.toStdString();
}

} // namespace

TEST(RevisionCaption, LongDateWithTheBlanksOfItsPattern)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QDateTime when;
        QLocale locale;
        std::string caption;
    };
    const Case cases[] = {
        {QDateTime(QDate(2002, 3, 5), QTime(12, 0)), QLocale::c(), " Revised:  March 5, 2002 "},
        // Just after local midnight and just before: the local day counts.
        {QDateTime(QDate(2002, 3, 5), QTime(0, 0, 30)), QLocale::c(), " Revised:  March 5, 2002 "},
        {QDateTime(QDate(2002, 3, 5), QTime(23, 59, 30)), QLocale::c(), " Revised:  March 5, 2002 "},
        {QDateTime(QDate(2019, 12, 25), QTime(9, 0)), QLocale::c(), " Revised:  December 25, 2019 "},
        // Month names come from the locale.
        {QDateTime(QDate(2002, 3, 5), QTime(12, 0)), QLocale(QLocale::German, QLocale::Germany), " Revised:  M\u00e4rz 5, 2002 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(RevisionCaption(FileWrittenAt(dir, c.when), c.locale), c.caption);
    }
}

TEST(RevisionCaption, FileWithoutDateGivesTheWordAlone)
{
    EXPECT_EQ(RevisionCaption("/nonexistent/huebox", QLocale::c()), " Revised: ");
}

TEST_F(AboutTest, DateLabelShowsTheRunningProgramsDate)
{
    OpenBox();
    const QString caption = box->DataLabel1->text();
    EXPECT_TRUE(QRegularExpression("^ Revised:  \\S+ [1-9][0-9]?, [0-9]{4} $").match(caption).hasMatch()) << caption.toStdString();
    EXPECT_EQ(caption.toStdString(), RevisionCaption(ProgramFilePath(), QLocale::system()));
    EXPECT_EQ(box->DataLabel1->Display(), TDataLabel::dtLongDate);
}
