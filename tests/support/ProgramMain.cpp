// Widget tests of the program's own windows, set up as start-up sets up the program.
#include "ColorPicker/ProgramClasses.h"
#include "tests/support/OffscreenTests.h"

int main(int argc, char** argv)
{
    return huebox::test::RunOffscreenTests(argc, argv, [] { huebox::RegisterProgramClasses(); });
}
