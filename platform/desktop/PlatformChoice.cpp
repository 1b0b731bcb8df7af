/*
 * Decides whether to ask Qt for the X11 platform on a session that offers both Wayland and X11.
 * CurrentPlatformSituation gathers the environment, the arguments and the plugin folders;
 * ChoosePlatform turns that into a name. TPlatformArguments builds the argc/argv handed to Qt,
 * with the choice inserted.
 */
#include "platform/desktop/PlatformChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace huebox {

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Where Qt looks for platform plugins: its own folder and the ones the environment adds.
bool X11PluginPresent()
{
    QStringList folders;
    // Each folder of QT_QPA_PLATFORM_PLUGIN_PATH holds plugins directly, while QT_PLUGIN_PATH
    // folders hold them under "platforms".
    for (const char* variable : {"QT_QPA_PLATFORM_PLUGIN_PATH"})
        if (const char* value = std::getenv(variable))
            folders += QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (const char* value = std::getenv("QT_PLUGIN_PATH"))
        for (const QString& folder : QString::fromLocal8Bit(value).split(QLatin1Char(':'), Qt::SkipEmptyParts))
            folders += folder + QStringLiteral("/platforms");
    folders += QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    for (const QString& folder : folders)
        if (QFileInfo::exists(folder + QStringLiteral("/libqxcb.so")))
            return true;
    return false;
}

} // namespace

std::string ChoosePlatform(const TPlatformSituation& situation)
{
    // Each of the four conditions has to hold for X11 to be forced.
    if (situation.userChose || !situation.wayland || !situation.x11 || !situation.x11Plugin)
        return {};
    return "xcb";
}

bool DisplayFound(const TPlatformSituation& situation)
{
    const std::string_view chosen = situation.chosen;
    // Any non-X11 name the user gave, such as "wayland" or "offscreen", is left for Qt to judge.
    if (!chosen.empty() && chosen != "xcb")
        return true;
    // "xcb" named needs an X server; nothing named also accepts a Wayland display.
    return situation.x11 || (chosen.empty() && situation.wayland);
}

TPlatformSituation CurrentPlatformSituation(int argc, char** argv)
{
    TPlatformSituation situation;
    situation.userChose = IsSet("QT_QPA_PLATFORM");
    // The environment comes first, and a later -platform argument overrides it.
    if (situation.userChose)
        situation.chosen = std::getenv("QT_QPA_PLATFORM");
    bool displayGiven = false;
    // Qt takes an option's value from the next argument, with one dash or two.
    const auto is = [](const char* argument, const char* name) {
        // "-platform" and "--platform" both match; an empty argument fails at its first byte.
        return argument[0] == '-' && std::strcmp(argument + (argument[1] == '-' ? 2 : 1), name) == 0;
    };
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "platform")) {
            situation.userChose = true;
            if (i + 1 < argc)
                situation.chosen = argv[i + 1];
        }
        // An empty value after -display does not count as naming a server.
        if (is(argv[i], "display") && i + 1 < argc && *argv[i + 1])
            displayGiven = true;
    }
    // "xcb:option=value" and the like: the platform is the part before the colon.
    situation.chosen = situation.chosen.substr(0, situation.chosen.find(':'));
    situation.wayland = IsSet("WAYLAND_DISPLAY");
    situation.x11 = IsSet("DISPLAY") || displayGiven;
    // The plugin folders are searched only when forcing X11 is possible at all.
    situation.x11Plugin = situation.wayland && situation.x11 && X11PluginPresent();
    return situation;
}

TPlatformArguments::TPlatformArguments(int argc, char** argv)
{
    for (int i = 0; i < argc; ++i)
        strings_.emplace_back(argv[i]);
    const std::string platform = ChoosePlatform(CurrentPlatformSituation(argc, argv));
    if (!platform.empty()) {
        // Right after the program name: whatever else the command line holds comes after it.
        const auto at = strings_.empty() ? strings_.end() : strings_.begin() + 1;
        strings_.insert(at, {"-platform", platform});
    }
    // pointers_ points into strings_, so strings_ must not change after this point.
    for (std::string& string : strings_)
        pointers_.push_back(string.data());
    count_ = static_cast<int>(strings_.size());
    // The terminating null follows the convention that argv[argc] is null, and it is not counted.
    pointers_.push_back(nullptr);
}

} // namespace huebox
