#include "platform/ClassRegistry.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Widget tests draw offscreen, also when CTest lists them at build time.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    huebox::RegisterPlatformClasses();
    return RUN_ALL_TESTS();
}
