/*
 * Command-line handling may end the program at once; otherwise the window program runs.
 */
#include "startup/CommandLine.h"
#include "startup/Startup.h"

int main(int argc, char** argv)
{
    if (const auto exitCode = huebox::HandleCommandLine(argc, argv))
        return *exitCode;
    return huebox::RunHuebox(argc, argv);
}
