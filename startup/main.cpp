#include "startup/Startup.h"

int main(int argc, char** argv) { return huebox::RunHuebox(argc, argv); }
