// Widget tests of the stand-ins: windows built from the tests' own descriptions.
#include "platform/forms/ClassRegistry.h"
#include "tests/support/OffscreenTests.h"

int main(int argc, char** argv) { return huebox::test::RunOffscreenTests(argc, argv, huebox::RegisterPlatformClasses); }
