/*
 * Reads the arguments before any Qt application object exists. The program's own options and Qt's
 * options are registered with one parser, so Qt's options pass without complaint and are left in
 * argv. --nearest wins unless help or version is also set. A stray --format or a positional
 * argument is refused next, then help comes before version. With nothing to do the caller starts
 * the window program.
 */
#include "startup/CommandLine.h"

#include "About/VersionInfo.h"
#include "startup/NearestCommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <string>

namespace huebox {

namespace {

const char* const kHelp =
    "Usage: huebox [options]\n"
    "       huebox --nearest [--format FORMAT] COLOUR...\n"
    "Shows the 216 web-safe colours in one small window. Point at a colour to see a sample and its\n"
    "code; click it to copy \"#RRGGBB\" to the clipboard and keep it among the twelve most recently\n"
    "used colours.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "  --nearest      print the web-safe colour nearest to each COLOUR (by CIEDE2000), one a\n"
    "                 line, and exit; no display needed. A COLOUR is written as in a style sheet:\n"
    "                 #rgb, #rrggbb (the # may be left out), rgb(), hsl() or a CSS colour name\n"
    "  --format FORMAT\n"
    "                 how --nearest writes its answers: hex (#RRGGBB, the default), short\n"
    "                 (#RGB), rgb (rgb(R, G, B)), hsl (hsl(H, S%, L%)) or name (the CSS name,\n"
    "                 else #RRGGBB)\n"
    "\n"
    "Example: huebox --nearest chocolate 'rgb(231 227 182)' prints #CC6600 and #FFFFCC.\n"
    "In the window, Ctrl+V takes the cursor to the colour nearest to the one on the clipboard,\n"
    "and P to one picked off the screen; Return then copies it.\n"
    "\n"
    "Qt's standard options are accepted too, for example -platform xcb, -display :1, -style fusion,\n"
    "-reverse. The files Huebox keeps are described in huebox(1).\n";

// Qt's own options, which QGuiApplication and QApplication take out of the arguments themselves
// (with one dash or two). They are known here only so that they are not called unknown.
const char* const kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowicon", "icon", "qwindowtitle", "title", "session", "style", "stylesheet", "display",
    "name", "visual", "qmljsdebugger",
};
// Flags of Qt's that take no value; the options above are registered with a value, so the word
// after them is not taken as a positional argument.
const char* const kQtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};

// The program's own file, whose version record --version shows, as the About box does.
std::string RunningProgramFile()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    // The error-code overload does not throw; on failure the unresolved link path is used.
    return error ? std::string("/proc/self/exe") : path.string();
}

// Prints the text to standard output; a failed write (a full disk, a closed pipe) is a failure.
int Print(const std::string& text)
{
    // The flush makes a buffered write failure show here, before 0 is returned.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "huebox: standard output: Stream write error\n");
        return 1;
    }
    return 0;
}

int Complain(QString problem)
{
    // The trailing period goes because "(see huebox --help)" follows the message.
    if (problem.endsWith(QLatin1Char('.')))
        problem.chop(1);
    std::fprintf(stderr, "huebox: %s (see huebox --help)\n", problem.toLocal8Bit().constData());
    return 2;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, char** argv)
{
    // Only the program name: no parser is built and the program runs.
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    // argv[0] is included because the parser takes the first argument as the program name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options are single words after one dash ("-platform"); so "-h" and "-v" are words too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    const QCommandLineOption nearest(QStringLiteral("nearest"));
    // The value name makes --format take a value; a bare --format fails to parse.
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("format"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(nearest);
    parser.addOption(format);
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // An unknown option or a missing value ends with exit code 2.
    if (!parser.parse(arguments))
        return Complain(parser.errorText());
    // Help or version beside --nearest turns this branch off, and those colours then count as
    // unexpected arguments below.
    if (parser.isSet(nearest) && !parser.isSet(help) && !parser.isSet(version)) {
        std::vector<std::string> colours;
        for (const QString& colour : parser.positionalArguments())
            colours.push_back(colour.toStdString());
        const QString notation = parser.isSet(format) ? parser.value(format) : QStringLiteral("hex");
        // The notation name and an empty colour list are checked in PrintNearest.
        return PrintNearest(colours, notation.toStdString(), stdout, stderr);
    }
    if (parser.isSet(format))
        return Complain(QStringLiteral("--format goes with --nearest"));
    // Example: "huebox notes.txt" gives "unexpected argument 'notes.txt'; Huebox opens no files".
    if (!parser.positionalArguments().isEmpty())
        return Complain(QStringLiteral("unexpected argument '%1'; Huebox opens no files").arg(parser.positionalArguments().first()));
    // Checked before version, so with both only the help is printed.
    if (parser.isSet(help))
        return Print(kHelp);
    if (parser.isSet(version)) {
        const std::string self = RunningProgramFile();
        return Print("huebox " + GetVersionMajorMinor(self) + "." + GetVersionRelease(self) + "\n");
    }
    // Only Qt options remain; argv is passed on unchanged for the application object.
    return std::nullopt;
}

} // namespace huebox
