#include "startup/Startup.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "ColorPicker/ProgramClasses.h"
#include "datafolder/DataFolder.h"
#include "FileSrc/BlockCodec.h"
#include "FileSrc/FileSource.h"
#include "platform/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/desktop/KnownFolders.h"
#include "platform/desktop/PlatformChoice.h"

#include <cstdio>
#include <optional>

namespace huebox {

namespace {

void ReportStartupFailure(const std::string& className, const std::string& message)
{
    ColorSelectorForm = nullptr;
    ShowStartupError(className, message);
}

} // namespace

int RunHuebox(int argc, char** argv)
{
    // Without a display Qt would abort with a message about platform plugins; say it plainly instead.
    if (!DisplayFound(CurrentPlatformSituation(argc, argv))) {
        std::fprintf(stderr, "Huebox needs a graphical desktop, and no display was found (DISPLAY is not set and no -display was given).\n");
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
