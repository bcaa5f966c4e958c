/*
 * Checks what windows do when the keyboard moves between them: an ended alert has to return it to
 * the control that opened it, and a panel steps aside when another application takes it. Put-off
 * work runs from a ManualQueue, so the tests let time pass with drain() and advance() instead of
 * waiting. The panel test feeds in hand-made X11 focus events and application states, and is built
 * only where the xcb header is found.
 */
#include "Support/ManualQueue.h"
#include "Support/Widgets.h"
#include "ZQApplication/Platform/Views/Alert.h"
#include "ZQApplication/Platform/Views/PanelWindow.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#define ZQ_HAS_XCB 1
#endif

namespace zq::test {
namespace {

// The window manager, when an alert closes, hands the keyboard to a window of its choice at once; here the other one.
TEST(Alert, GivesTheKeyboardBackToTheControlThatOpenedItInItsWindow) {
    ManualQueue queue;
    const auto other = shown(new QPushButton("Other"));
    auto* opener = new QPushButton("Delete");
    auto* before = new QPushButton("Before");
    const auto window = shown(vStack({before, opener}));
    const std::function<void()> endings[] = {
        [] { press(Qt::Key_Escape); },
        [&] { click(find(find(*window, "alert"), "Cancel")); },
        [&] { click(find(find(*window, "alert"), "Delete")); },
    };
    for (const auto& end : endings) {
        int deletions = 0;
        window->activateWindow();
        opener->setFocus();
        settle();
        presentAlert(*window, {.title = "Delete?", .destructiveButton = "Delete", .action = [&] { ++deletions; }});
        settle();
        // The alert has to hold the keyboard first, or ending it would prove nothing about the way
        // back.
        ASSERT_NE(QApplication::activeWindow(), window.get());
        end();
        // The other window is activated before drain() runs the put-off work, so a return made too
        // early would be overridden and fail the test.
        other->activateWindow();
        settle();
        queue.drain();
        settle();
        EXPECT_EQ(QApplication::activeWindow(), window.get());
        EXPECT_EQ(QApplication::focusWidget(), opener);
        // One bound serves all three endings, of which just the last clicks "Delete"; it rules out
        // the action running twice.
        EXPECT_LE(deletions, 1);
    }
}

#ifdef ZQ_HAS_XCB
// Passes the event to the installed native event filters and no further. Qt's own focus handling
// does not see it, so the tests change the application state separately.
void sendFocusEvent(std::uint8_t kind, std::uint8_t mode) {
    xcb_focus_in_event_t event{};
    event.response_type = kind;
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.mode = mode;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// Emits the signal without changing what applicationState() returns, so it moves just the code
// that goes by the signal's argument.
void changeApplicationState(Qt::ApplicationState state) {
    Q_EMIT qGuiApp->applicationStateChanged(state);
}

// Qt calls the application inactive while the window manager holds the keyboard to move a window.
TEST(PanelWindow, StaysWhileTheWindowManagerMovesAWindowAndStepsAsideWhenTheKeyboardGoesElsewhere) {
    ManualQueue queue;
    PanelWindow panel({100, 100, 200, 200});
    panel.present();
    settle();

    sendFocusEvent(XCB_FOCUS_OUT, XCB_NOTIFY_MODE_GRAB);
    changeApplicationState(Qt::ApplicationInactive);
    // While the grab lasts the panel must stay however long it takes; 5000 is well beyond the 1100
    // that are enough to hide it further down.
    queue.advance(Duration(5000));
    EXPECT_TRUE(panel.isVisible()) << "during the move";
    sendFocusEvent(XCB_FOCUS_IN, XCB_NOTIFY_MODE_UNGRAB);
    queue.advance(Duration(100));
    changeApplicationState(Qt::ApplicationActive);
    queue.advance(Duration(5000));
    EXPECT_TRUE(panel.isVisible()) << "after the move";

    sendFocusEvent(XCB_FOCUS_OUT, XCB_NOTIFY_MODE_GRAB);
    changeApplicationState(Qt::ApplicationInactive);
    // This second loss, during the grab, starts the wait: the panel is still there after 100 and
    // gone by 1100.
    sendFocusEvent(XCB_FOCUS_OUT, XCB_NOTIFY_MODE_WHILE_GRABBED);
    queue.advance(Duration(100));
    EXPECT_TRUE(panel.isVisible()) << "the keyboard may still come back";
    queue.advance(Duration(1000));
    EXPECT_FALSE(panel.isVisible()) << "another application has it";
    changeApplicationState(Qt::ApplicationActive);
    EXPECT_TRUE(panel.isVisible());

    // A normal focus event tells that no grab is going on, so the next inactive state hides the
    // panel with no time passing.
    sendFocusEvent(XCB_FOCUS_IN, XCB_NOTIFY_MODE_NORMAL);
    changeApplicationState(Qt::ApplicationInactive);
    EXPECT_FALSE(panel.isVisible()) << "without a grab it steps aside at once";
    changeApplicationState(Qt::ApplicationActive);
}
#endif

} // namespace
} // namespace zq::test
