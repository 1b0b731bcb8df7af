#include "startup/Startup.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "ColorPicker/ProgramClasses.h"
#include "FileSrc/BlockCodec.h"
#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/KnownFolders.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace huebox {

std::string DataFolder;

std::string GetSpecialFolderPath(int folder, bool create)
{
    std::string path;
    if (SHGetFolderPath(create ? folder | CSIDL_FLAG_CREATE : folder, path) != S_FOLDER_OK)
        throw Exception("Could not determine folder path");
    return path;
}

void ForceFolder(const std::string& path)
{
    if (path.empty())
        throw Exception("Unable to create directory");
    std::string folder = path;
    if (folder.back() == '/')
        folder.pop_back();
    if (folder.size() < 3 || DirectoryExists(folder) || ExtractFilePath(folder) == folder)
        return;
    ForceFolder(ExtractFilePath(folder));
    CreateDir(folder);
}

namespace {

// Without a display Qt would abort with a message about platform plugins; say it plainly instead.
bool HasDisplay()
{
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

void ReportStartupFailure(const std::string& className, const std::string& message)
{
    ColorSelectorForm = nullptr;
    ShowStartupError(className, message);
}

} // namespace

int RunHuebox(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "Huebox needs a graphical desktop, and no display was found (DISPLAY is not set).\n");
        return 1;
    }
    TApplication application(argc, argv);
    RegisterProgramClasses();
    std::optional<THashTableLifetime> hashTable;
    try {
        hashTable.emplace();
        DataFolder = GetSpecialFolderPath(CSIDL_PERSONAL, false) + "/lkw/Huebox/";
        ForceFolder(DataFolder);
        ExtractFolder = DataFolder;
        ColorSelectorForm = application.CreateForm<TColorSelectorForm>();
    } catch (const Exception& error) {
        ReportStartupFailure(error.ClassName(), error.what());
        return 1;
    } catch (const std::exception& error) {
        ReportStartupFailure("Exception", error.what());
        return 1;
    }
    application.Run();
    ExtractFolder.clear();
    return 0;
}

} // namespace huebox
