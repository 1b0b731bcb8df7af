// The X11 window system's word that the pointer went to a grab (another program's menu, the window
// manager) counts as leaving, as the toolkit passes it over; its other leaves come as leave events.
#include "platform/desktop/PointerLeave.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

using namespace huebox;

namespace {

TEST(PointerLeave, AGrabOfThePointerFromTheWatchedWindowCountsAsLeaving)
{
    QWidget window;
    window.resize(200, 100);
    auto* inside = new QWidget(&window);
    inside->setGeometry(0, 0, 100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(inside, QPoint(50, 50));
    int left = 0;
    TPointerLeave watch(*inside, [&] { ++left; });

    const auto send = [&](std::uint8_t type, std::uint8_t mode, xcb_window_t from) {
        xcb_leave_notify_event_t event{};
        event.response_type = type;
        event.mode = mode;
        event.event = from;
        watch.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
        QCoreApplication::processEvents();
    };
    const auto own = static_cast<xcb_window_t>(window.winId());
    struct Case {
        const char* what;
        bool watching;
        std::uint8_t type;
        std::uint8_t mode;
        xcb_window_t from;
        int left;
    };
    const Case cases[] = {
        {"not watching", false, XCB_LEAVE_NOTIFY, XCB_NOTIFY_MODE_GRAB, own, 0},
        {"a plain leave: the toolkit reports it", true, XCB_LEAVE_NOTIFY, XCB_NOTIFY_MODE_NORMAL, own, 0},
        {"an enter", true, XCB_ENTER_NOTIFY, XCB_NOTIFY_MODE_GRAB, own, 0},
        {"another window's", true, XCB_LEAVE_NOTIFY, XCB_NOTIFY_MODE_GRAB, own + 1, 0},
        {"a grab from the watched window", true, XCB_LEAVE_NOTIFY, XCB_NOTIFY_MODE_GRAB, own, 1},
        // Sent by another client: the high bit set.
        {"a grab, sent on", true, XCB_LEAVE_NOTIFY | 0x80, XCB_NOTIFY_MODE_GRAB, own, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        left = 0;
        watch.Watch(c.watching);
        send(c.type, c.mode, c.from);
        EXPECT_EQ(left, c.left);
    }
    // Whatever comes of a grab while the pointer is over the widget comes once per check.
    left = 0;
    watch.Watch(true);
    xcb_leave_notify_event_t event{};
    event.response_type = XCB_LEAVE_NOTIFY;
    event.mode = XCB_NOTIFY_MODE_GRAB;
    event.event = own;
    watch.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
    watch.nativeEventFilter("xcb_generic_event_t", &event, nullptr);
    EXPECT_EQ(left, 0) << "from the event loop, not inside the event";
    QCoreApplication::processEvents();
    EXPECT_EQ(left, 1);
}

} // namespace
