// The portal's colour picker against a portal of the tests' own (FakePortal.cpp) on a private
// session bus, which run_with_fake_portal.sh starts before these tests.
#include "platform/desktop/ScreenColourPick.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace huebox {
namespace {

struct TOutcome {
    bool called = false;
    std::optional<TScreenColour> colour;
    std::string error;
};

TOutcome Pick(const std::string& parentWindow)
{
    TOutcome outcome;
    QEventLoop loop;
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    PickScreenColourViaPortal(parentWindow, [&](std::optional<TScreenColour> colour, const std::string& error) {
        EXPECT_FALSE(outcome.called) << "told twice";
        outcome = {true, colour, error};
        loop.quit();
    });
    if (!outcome.called)
        loop.exec();
    return outcome;
}

TEST(PortalPick, ThePortalIsThere) { EXPECT_TRUE(PortalAvailable()); }

TEST(PortalPick, TheResponseBringsTheColour)
{
    // The fake portal answers 0.8235 0.4118 0.1176: #D2691E.
    const TOutcome outcome = Pick("");
    ASSERT_TRUE(outcome.called);
    ASSERT_TRUE(outcome.colour.has_value()) << outcome.error;
    EXPECT_EQ(outcome.colour->r, 0xD2);
    EXPECT_EQ(outcome.colour->g, 0x69);
    EXPECT_EQ(outcome.colour->b, 0x1E);
    // A second pick is a request of its own.
    EXPECT_TRUE(Pick("x11:1234").colour.has_value());
}

TEST(PortalPick, CancelledFailedAndEmptyAnswers)
{
    const TOutcome cancelled = Pick("cancel");
    ASSERT_TRUE(cancelled.called);
    EXPECT_FALSE(cancelled.colour.has_value());
    EXPECT_EQ(cancelled.error, "");
    for (const char* answer : {"fail", "nocolour"}) {
        const TOutcome outcome = Pick(answer);
        ASSERT_TRUE(outcome.called) << answer;
        EXPECT_FALSE(outcome.colour.has_value()) << answer;
        EXPECT_NE(outcome.error, "") << answer;
    }
}

} // namespace
} // namespace huebox
