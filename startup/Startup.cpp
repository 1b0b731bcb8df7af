/*
 * Checks for a display and then builds the application, accessibility support, the registered
 * classes, the data folder and the main form, in that order. Any exception while preparing the
 * folder or creating the form is shown as a start-up error and ends with code 1. Otherwise the
 * event loop runs.
 */
#include "startup/Startup.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "ColorPicker/ProgramClasses.h"
#include "datafolder/DataFolder.h"
#include "datafolder/ProgramFolders.h"
#include "platform/Accessibility.h"
#include "platform/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Files.h"
#include "platform/desktop/KnownFolders.h"
#include "platform/desktop/PlatformChoice.h"

#include <cstdio>
#include <cstdlib>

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
    InstallAccessibility();
    RegisterProgramClasses();
    try {
        const std::string dataFolder = GetSpecialFolderPath(CSIDL_PERSONAL, false) + "/lkw/Huebox/";
        // The folder must exist before stale files are removed from it and before the form is
        // created with it.
        ForceFolder(dataFolder);
        RemoveStaleTemporaryFiles(dataFolder);
        ColorSelectorForm = application.CreateForm<TColorSelectorForm>(
            FindProgramFolders(dataFolder, ExtractFilePath(ProgramFilePath())));
    } catch (const Exception& error) {
        ReportStartupFailure(error.ClassName(), error.what());
        return 1;
    } catch (const std::exception& error) {
        ReportStartupFailure("Exception", error.what());
        return 1;
    }
    application.Run();
    // 0 whatever way the event loop ended.
    return 0;
}

} // namespace huebox
