/*
 * Registers the platform's classes, then the file source component by name and header, so window
 * descriptions can name them.
 */
#include "ColorPicker/ProgramClasses.h"

#include "FileSrc/FileSource.h"
#include "platform/forms/ClassRegistry.h"

namespace huebox {

void RegisterProgramClasses()
{
    RegisterPlatformClasses();
    RegisterComponent<TFileSource>("TFileSource", "FileSrc/FileSource.h");
}

} // namespace huebox
