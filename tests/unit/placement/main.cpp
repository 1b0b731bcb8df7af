#include "platform/Application.h"
#include "platform/ClassRegistry.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// The offscreen window system says so each time a window's size limits change.
void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    qtDefaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The windows live offscreen, also when CTest lists the tests at build time.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefaultHandler = qInstallMessageHandler(QuietAboutSizeHints);
    huebox::TApplication application(argc, argv);
    huebox::RegisterPlatformClasses();
    return RUN_ALL_TESTS();
}
