// huebox-palette's command line: bad input gets a clear message and an exit code, and never
// leaves a file behind or spoils one that was there.

#include "GeneratedArt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace huebox::palette {
namespace {

// Result of one tool run; when runTool records a failure it returns the default, whose exit code
// of -1 matches none of the codes the tests expect, so their checks fail as well.
struct ToolRun {
    int exitCode = -1;
    QString errors;
};

// Starts the tool built at HUEBOX_PALETTE_TOOL and waits up to 60 seconds. A timeout or a crash is
// reported with ADD_FAILURE, which does not stop the test, so a loop over many runs goes on and
// reports every bad case.
ToolRun runTool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QString::fromUtf8(HUEBOX_PALETTE_TOOL), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "huebox-palette did not finish normally: " << tool.errorString().toStdString();
        return {};
    }
    // Standard error is decoded as UTF-8 so the tests can search it for the usage line or the
    // target path.
    return ToolRun{tool.exitCode(), QString::fromUtf8(tool.readAllStandardError())};
}

class PaletteTool : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Lists every entry except . and .. in QDir's default name order, which the expected lists in
    // the tests follow, so a leftover temporary file of any name shows up.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
};

TEST_F(PaletteTool, WritesTheSameFilesAsTheBuildAndNothingElse) {
    // Each run pairs the tool's arguments with the build's generated file it must match byte for
    // byte. The icon runs cover an explicit 128, no size (compared with icon-32.png) and an
    // explicit 48.
    const std::pair<QStringList, const char*> runs[] = {
        {{"gif", path("a.gif")}, "palette.gif"},
        {{"page", path("a.txt")}, "palette-page.txt"},
        {{"logo", path("a.png")}, "logo.png"},
        {{"icon", path("b.png"), "128"}, "icon-128.png"},
        {{"icon", path("c.png")}, "icon-32.png"},
        {{"icon", path("d.png"), "48"}, "icon-48.png"},
        {{"svg", path("a.svg")}, "icon.svg"},
    };
    for (const auto& [arguments, generated] : runs) {
        const ToolRun run = runTool(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // In every run the second argument is the output path.
        QFile written(arguments[1]);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), test::readGenerated(generated)) << arguments.join(' ').toStdString();
    }
    // Exactly the seven targets may exist, so any extra entry, such as a temporary file the tool
    // wrote next to a target and never removed, fails the test.
    EXPECT_EQ(entries(), (QStringList{"a.gif", "a.png", "a.svg", "a.txt", "b.png", "c.png", "d.png"})) << "no temporary file is left";
}

TEST_F(PaletteTool, BadCommandLinesAreRefusedWithUsage) {
    // Refused forms: no arguments, an unknown kind, a missing or empty path, one argument too
    // many, icon sizes the tool rejects (40, 96.0, 0, -32, 64px, 1024), a size given to svg, and
    // two sizes.
    const QStringList cases[] = {
        {},
        {"jpeg", path("x")},
        {"gif"},
        {"gif", ""},
        {"gif", path("x"), "extra"},
        {"icon", path("x"), "40"},
        {"icon", path("x"), "96.0"},
        {"svg", path("x"), "32"},
        {"icon", path("x"), "0"},
        {"icon", path("x"), "-32"},
        {"icon", path("x"), "64px"},
        {"icon", path("x"), "1024"},
        {"icon", path("x"), "64", "64"},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << "arguments: " << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains("usage: huebox-palette")) << run.errors.toStdString();
    }
    // All the paths lie in the fixture's folder, so an empty folder proves that no refused run
    // created its target or a temporary file.
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(PaletteTool, RefusedRunLeavesAnExistingFileAlone) {
    QFile existing(path("icon.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("previous content");
    existing.close();

    // Size 33 is refused, so the tool must return 2 before it touches the target at all.
    EXPECT_EQ(runTool({"icon", existing.fileName(), "33"}).exitCode, 2);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("previous content"));
}

TEST_F(PaletteTool, UnwritableTargetsFailWithTheirPathAndLeaveNothing) {
    // One target lies in a folder that does not exist; the other is itself a folder. Both must
    // fail with exit code 1, and the message must name the path.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken"));
    const QString missingFolder = path("missing/palette.gif");
    const QString folderInTheWay = path("taken");
    for (const QString& target : {missingFolder, folderInTheWay}) {
        const ToolRun run = runTool({"gif", target});
        EXPECT_EQ(run.exitCode, 1) << target.toStdString();
        EXPECT_TRUE(run.errors.contains(target)) << run.errors.toStdString();
    }
    EXPECT_EQ(entries(), QStringList{"taken"}) << "no temporary file is left";
    // The folder standing in the way must also still be empty, so the tool wrote nothing inside
    // it.
    EXPECT_TRUE(QDir(folderInTheWay).isEmpty());
}

}  // namespace
}  // namespace huebox::palette
