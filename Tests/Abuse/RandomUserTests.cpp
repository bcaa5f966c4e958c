#include "Abuse/RandomUser.h"
#include "Support/Widgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cstring>

namespace zq::test {
namespace {

/// Takes keys until Ctrl goes down, and goes away at the next turn of the event loop, as the menu of a text field does
/// when the host closes the popover that it belongs to. An event sent to it once it has gone would read freed memory,
/// which crashes only now and then; so its memory is spoilt rather than freed, until `bury()`, and such an event
/// crashes every time.
class VanishingWindow final : public QWindow {
public:
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* memory, std::size_t size) {
        std::memset(memory, 0xA5, size);
        remains().emplace_back(memory, size);
    }
    static void bury() {
        for (const auto& [memory, size] : std::exchange(remains(), {}))
            ::operator delete(memory, size);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const auto vanish = [this] { delete this; };
        if (event->key() == Qt::Key_Control && !std::exchange(isGoing_, true))
            QMetaObject::invokeMethod(qApp, vanish, Qt::QueuedConnection);
    }

private:
    static std::vector<std::pair<void*, std::size_t>>& remains() {
        static std::vector<std::pair<void*, std::size_t>> memory;
        return memory;
    }

    bool isGoing_ = false;
};

/// A window with a text field, and in front of it a window that takes the keys and vanishes.
class KeysToAWindowThatGoesAway : public testing::Test {
protected:
    KeysToAWindowThatGoesAway() {
        showWindow(mainWindow, {300, 100});
        field.setFocus();
    }

    ~KeysToAWindowThatGoesAway() override { VanishingWindow::bury(); }

    QPointer<QWindow> openVanishingWindow() {
        const QPointer<QWindow> window = new VanishingWindow;
        window->show();
        window->requestActivate();
        settle();
        EXPECT_EQ(QGuiApplication::focusWindow(), window);
        return window;
    }

    QWidget mainWindow;
    QLineEdit& field = *new QLineEdit(&mainWindow);
};

// The paste's V, its Return and the keys that come up go to the window that takes keys by then.
TEST_F(KeysToAWindowThatGoesAway, GoFromTheRandomUserToTheWindowThatTakesKeysAsEachIsSent) {
    Dice dice(1);
    RandomUser user(mainWindow, dice, [](const std::string&) {});
    for (const auto& run : {runSteps, inRunningEventLoop}) {
        SCOPED_TRACE(run == inRunningEventLoop ? "in the event loop" : "settled");
        field.clear();
        const QPointer<QWindow> vanishing = openVanishingWindow();
        run({[&] { user.typeText("12 dB", {.isPasted = true, .isEntered = true}); }});
        EXPECT_FALSE(vanishing);
        EXPECT_EQ(field.text(), "12 dB");
    }
}

// A test's own key press lets nothing else take the focus, so once its window has gone there is nowhere for the rest.
TEST_F(KeysToAWindowThatGoesAway, OfATestsKeyPressAreDroppedOnceItsWindowHasGone) {
    QGuiApplication::clipboard()->setText("12 dB");
    for (const auto& run : {runSteps, inRunningEventLoop}) {
        SCOPED_TRACE(run == inRunningEventLoop ? "in the event loop" : "settled");
        const QPointer<QWindow> vanishing = openVanishingWindow();
        run({[] { press(Qt::Key_V, Qt::ControlModifier); }});
        EXPECT_FALSE(vanishing);
        EXPECT_EQ(field.text(), "");
    }
}

} // namespace
} // namespace zq::test
