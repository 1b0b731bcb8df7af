#include "platform/desktop/PlatformChoice.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <cstring>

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
    if (situation.userChose || !situation.wayland || !situation.x11 || !situation.x11Plugin)
        return {};
    return "xcb";
}

TPlatformSituation CurrentPlatformSituation(int argc, char** argv)
{
    TPlatformSituation situation;
    situation.userChose = IsSet("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            situation.userChose = true;
    situation.wayland = IsSet("WAYLAND_DISPLAY");
    situation.x11 = IsSet("DISPLAY");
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
    for (std::string& string : strings_)
        pointers_.push_back(string.data());
    count_ = static_cast<int>(strings_.size());
    pointers_.push_back(nullptr);
}

} // namespace huebox
