#include "tests/support/OffscreenTests.h"

#include "platform/Accessibility.h"
#include "platform/Application.h"

#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace huebox::test {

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

int RunOffscreenTests(int argc, char** argv, const std::function<void()>& prepare)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefaultHandler = qInstallMessageHandler(QuietAboutSizeHints);
    TApplication application(argc, argv);
    // As start-up does.
    InstallAccessibility();
    prepare();
    return RUN_ALL_TESTS();
}

} // namespace huebox::test
