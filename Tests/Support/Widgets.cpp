/*
 * Drives Qt widgets the way a user would and reads back what they show. Mouse input is aimed at a
 * point that is first scrolled into view and then sent to the native window; keys go to the open
 * popup or else the focused window. Most helpers end by calling settle(), which handles pending
 * events and deferred deletions, so widgets may be gone when a helper returns. Missing popups,
 * menu entries and key windows raise exceptions, while findShowing() returns null.
 */
#include "Support/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <ranges>

namespace zq::test {

namespace {

// The widget must have an accessible interface, as the result is dereferenced unchecked.
QAccessibleInterface& accessible(QWidget& widget) {
    return *QAccessible::queryAccessibleInterface(&widget);
}

// Scrolls the point into view and returns it in window coordinates. A null point, which includes
// (0, 0), stands for the centre of the accessible rectangle.
QPoint revealed(QWidget& widget, QPoint at) {
    settle();
    const QPoint point = at.isNull() ? widget.mapFromGlobal(accessible(widget).rect().center()) : at;
    // Climbs to the window so that nested scroll areas each get their turn. The content of a
    // QScrollArea is a child of its viewport, hence the look at the grandparent.
    for (QWidget* inner = &widget; !inner->isWindow(); inner = inner->parentWidget()) {
        const QWidget* viewport = inner->parentWidget();
        if (auto* area = qobject_cast<QScrollArea*>(viewport->parentWidget()); area && area->widget() == inner) {
            const QPoint inContent = widget.mapTo(inner, point);
            area->ensureVisible(inContent.x(), inContent.y(), 0, 10);
        }
    }
    // Mapped last, because scrolling has moved the widget within its window.
    return widget.mapTo(widget.window(), point);
}

QWindow* keyWindow() {
    QWindow* window = windowTakingKeys();
    if (!window)
        throw std::runtime_error("No window has the focus");
    return window;
}

// Menu texts write a literal ampersand twice, so "Cut && Paste" is compared as "Cut & Paste".
std::string titleOf(const QAction& action) {
    return action.text().replace("&&", "&").toStdString();
}

} // namespace

void settle() {
    // Handling one event may post others, so a few turns are made. Deferred deletions are sent
    // explicitly because processEvents() can leave them waiting.
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void showWindow(QWidget& widget, QSize size) {
    // A default QSize is invalid and leaves the widget's size alone.
    if (size.isValid())
        widget.resize(size);
    widget.show();
    widget.activateWindow();
    settle();
}

QWidget* findShowing(QWidget& root, const std::string& name) {
    settle();
    QWidgetList widgets = root.findChildren<QWidget*>();
    // The root itself can match and, coming first, wins over its descendants within the same rule.
    widgets.prepend(&root);
    widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });

    // Of a label and a control that share a name, the control is meant.
    const std::function<bool(QWidget*)> matches[] = {
        [&](QWidget* widget) { return widget->objectName().toStdString() == name; },
        [&](QWidget* widget) { return widget->focusPolicy() != Qt::NoFocus && accessibleName(*widget) == name; },
        [&](QWidget* widget) { return accessibleName(*widget) == name; },
    };
    // The rules are tried one after another over all widgets, so an object name anywhere beats an
    // accessible name, and a focusable widget beats a label.
    for (const auto& isMatch : matches) {
        if (const auto found = std::ranges::find_if(widgets, isMatch); found != widgets.end())
            return *found;
    }
    return nullptr;
}

QWidget& openPopup() {
    settle();
    if (QWidget* popup = QApplication::activePopupWidget())
        return *popup;
    throw std::runtime_error("No popover or menu is open");
}

void click(QWidget& widget, QPoint at, Qt::KeyboardModifiers modifiers) {
    const QPoint point = revealed(widget, at);
    // The press may close and destroy the window, as with a popup. The guarded pointer then turns
    // null and the release is skipped.
    const QPointer window = widget.window()->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, modifiers, point);
    if (window)
        QTest::mouseRelease(window, Qt::LeftButton, modifiers, point);
    settle();
}

void rightClick(QWidget& widget, QPoint at) {
    const QPoint point = revealed(widget, at);
    QTest::mouseClick(widget.window()->windowHandle(), Qt::RightButton, {}, point);
    settle();
}

// Presses and holds the left button. The position is kept in global coordinates so that moves do
// not depend on the window's bounds.
Drag::Drag(QWidget& widget, QPoint at) {
    const QPoint point = revealed(widget, at);
    window_ = widget.window()->windowHandle();
    globalPosition_ = window_->mapToGlobal(point);
    QTest::mousePress(window_, Qt::LeftButton, {}, point);
    settle();
}

// Ends a drag that the test has not released itself, so the button does not stay down for later
// tests.
Drag::~Drag() {
    release();
}

// Moves relative to the last position: by(10, 0) and then by(5, 0) end 15 to the right of the
// press. The milliseconds advance the event timestamp without any waiting.
Drag& Drag::by(int dx, int dy, int milliseconds) {
    globalPosition_ += QPoint(dx, dy);
    // Unlike `QTest::mouseMove`, this lets a drag leave its window.
    if (window_)
        qt_handleMouseEvent(window_, window_->mapFromGlobal(globalPosition_), globalPosition_, Qt::LeftButton,
                            Qt::NoButton, QEvent::MouseMove, {}, QTest::lastMouseTimestamp += milliseconds);
    settle();
    return *this;
}

void Drag::release() {
    // Clearing the window first makes a second release, such as the destructor's, send no event.
    if (QWindow* window = std::exchange(window_, nullptr))
        QTest::mouseRelease(window, Qt::LeftButton, {}, window->mapFromGlobal(globalPosition_));
    settle();
}

std::string describe(HeldClick way) {
    switch (way) {
    case HeldClick::space:
        return "Space";
    case HeldClick::rightClickInside:
        return "a right click inside";
    case HeldClick::rightPressInside:
        return "a right press inside";
    }
    return "?";
}

// Returns the steps without running them, apart from scrolling the button into view. The caller
// chooses between runSteps() and inRunningEventLoop(). In each variant, meanwhile runs while Space
// or the left button is held.
Steps heldClick(QWidget& button, HeldClick way, std::function<void()> meanwhile) {
    const QPoint at = revealed(button, {});
    const QPointer window = button.window()->windowHandle();
    // The inner lambda captures by value because it runs after this function has returned. The
    // state names the buttons still down after the event, so the release of the last button
    // carries none.
    const auto mouse = [window, at](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons state, QPoint by = {}) {
        return [=] {
            if (window) {
                qt_handleMouseEvent(window, at + by, window->mapToGlobal(at + by), state, button, type, {},
                                    QTest::lastMouseTimestamp += 100);
            }
        };
    };
    constexpr Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    const auto leftDown = [press = mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton)] {
        // Long after any earlier click, so as not to be taken for a double click.
        QTest::lastMouseTimestamp += 1000;
        press();
    };
    switch (way) {
    case HeldClick::space:
        // The button may be gone by the time the step runs, so it is held by a guarded pointer.
        return {[focused = QPointer(&button)] {
                    if (focused)
                        focused->setFocus(Qt::TabFocusReason);
                },
                [] { QTest::keyPress(keyWindow(), Qt::Key_Space); }, std::move(meanwhile),
                [] { QTest::keyRelease(keyWindow(), Qt::Key_Space); }};
    case HeldClick::rightClickInside:
        // Here the right click is over before meanwhile runs; in the next variant the right button
        // goes down after it.
        return {leftDown, mouse(QEvent::MouseButtonPress, Qt::RightButton, both),
                mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton), std::move(meanwhile),
                mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton)};
    case HeldClick::rightPressInside:
        return {leftDown,
                std::move(meanwhile),
                mouse(QEvent::MouseButtonPress, Qt::RightButton, both),
                mouse(QEvent::MouseMove, Qt::NoButton, both, {2, 1}),
                mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {2, 1}),
                mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {2, 1})};
    }
    throw std::logic_error("No such click");
}

void runSteps(const Steps& steps) {
    for (const auto& step : steps) {
        step();
        settle();
    }
}

// Runs each step from a zero timer inside a real event loop, so the loop turns between steps
// without settle(). Capturing by reference works because exec() does not return before the last
// turn quits the loop. An empty list quits at the first turn.
void inRunningEventLoop(const Steps& steps) {
    QEventLoop loop;
    std::size_t next = 0;
    std::function<void()> turn = [&] {
        if (next == steps.size())
            return loop.quit();
        steps[next++]();
        QTimer::singleShot(0, &loop, turn);
    };
    QTimer::singleShot(0, &loop, turn);
    loop.exec();
}

// An open popup takes the keys even though the focus window may still be the one beneath it. The
// result can be null.
QWindow* windowTakingKeys() {
    const QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->windowHandle() : QGuiApplication::focusWindow();
}

void sendKeyClick(const KeyTarget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    struct KeyEvent {
        bool isPress;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    // As `QTest` sends them: each modifier with those that went down before it.
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    };
    // All events are listed before any is sent. For Ctrl+Shift+A, Shift goes down with no
    // modifiers, Ctrl with Shift, and A with both; after A is released, Ctrl goes up carrying both
    // and Shift goes up carrying itself.
    std::vector<KeyEvent> events;
    Qt::KeyboardModifiers down;
    for (const auto& [modifier, modifierKey] : modifierKeys) {
        if (modifiers.testFlag(modifier)) {
            events.push_back({true, modifierKey, down, {}});
            down |= modifier;
        }
    }
    const char ascii = QTest::keyToAscii(key);
    const QString text = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    events.push_back({true, key, modifiers, text});
    events.push_back({false, key, modifiers, text});
    for (const auto& [modifier, modifierKey] : modifierKeys | std::views::reverse) {
        if (modifiers.testFlag(modifier)) {
            events.push_back({false, modifierKey, down, {}});
            down &= ~modifier;
        }
    }
    for (const KeyEvent& event : events) {
        // The target is asked again for each event, since a press may open or close a window. With
        // no window left, the remaining events are dropped.
        QWindow* window = target();
        if (!window)
            return;
        QTest::simulateEvent(window, event.isPress, event.key, event.modifiers, event.text, false);
    }
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Only the first event must find a window: a later one may find none because an earlier one closed it.
    if (!windowTakingKeys())
        throw std::runtime_error("No window has the focus");
    sendKeyClick(windowTakingKeys, key, modifiers);
    settle();
}

// Works byte by byte and so expects ASCII text. The key window is looked up for each character,
// because typing may move the focus.
void type(const std::string& text) {
    for (const char character : text) {
        QTest::sendKeyEvent(QTest::Click, keyWindow(), QTest::asciiToKey(character), QString(character), {});
        settle();
    }
}

std::vector<std::string> menuTitles(const QMenu& menu) {
    std::vector<std::string> titles;
    for (const QAction* action : menu.actions()) {
        // A separator with a text is listed by that text, and a bare one as "-".
        if (action->isVisible())
            titles.push_back(action->isSeparator() && action->text().isEmpty() ? "-" : titleOf(*action));
    }
    return titles;
}

void pickFromMenu(const std::vector<std::string>& path) {
    for (const auto& title : path) {
        // The popup is looked up for each title, because an opened submenu becomes the active
        // popup. A popup that is not a menu makes the cast throw.
        auto& menu = dynamic_cast<QMenu&>(openPopup());
        const auto actions = menu.actions();
        const auto found =
            std::ranges::find_if(actions, [&](const QAction* action) { return titleOf(*action) == title; });
        if (found == actions.end())
            throw std::runtime_error("The menu has no entry \"" + title + "\"");
        // Making a submenu's entry the active one opens it.
        menu.setActiveAction(*found);
        // Return is pressed on a final entry only; a submenu's entry is already open and the next
        // title is sought in it.
        if (!(*found)->menu())
            press(Qt::Key_Return);
    }
}

std::string accessibleName(QWidget& widget) {
    return accessible(widget).text(QAccessible::Name).toStdString();
}

std::string accessibleValue(QWidget& widget) {
    // Settling may delete the widget, so it is guarded first, and a deleted one gives an empty
    // value.
    const QPointer guarded = &widget;
    settle();
    return guarded ? accessible(widget).text(QAccessible::Value).toStdString() : "";
}

QAccessible::State accessibleState(QWidget& widget) {
    return accessible(widget).state();
}

void performAccessibleAction(QWidget& widget, const QString& action) {
    // The widget's accessible interface must offer actions, as the action interface is used
    // unchecked.
    accessible(widget).actionInterface()->doAction(action);
    settle();
}

} // namespace zq::test
