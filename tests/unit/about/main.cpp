#include "ColorPicker/ProgramClasses.h"
#include "FileSrc/BlockCodec.h"
#include "platform/Application.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The windows draw offscreen, also when CTest lists the tests at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    huebox::TApplication application(argc, argv);
    huebox::RegisterProgramClasses();
    huebox::THashTableLifetime hashTable;
    return RUN_ALL_TESTS();
}
