#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class QMenu;

// Works widgets as a person would. Input goes through the window, so hit testing, grabs, focus and popups are Qt's own.
// Every gesture lets the queue settle before it returns.

namespace zq::test {

/// Runs the event loop until refreshes, layouts and deferred deletions are done.
void settle();

/// Shows `widget` as the active window. An invalid size leaves it its own.
void showWindow(QWidget& widget, QSize size = {});

template <class Widget>
std::unique_ptr<Widget> shown(Widget* widget, QSize size = {}) {
    showWindow(*widget, size);
    return std::unique_ptr<Widget>(widget);
}

/// The first showing widget in `root` (itself and its popovers included) with this identifier, or else with this
/// accessible name; null when there is none.
QWidget* findShowing(QWidget& root, const std::string& name);

/// Like `findShowing`, but the test fails when there is none.
template <class Widget = QWidget>
Widget& find(QWidget& root, const std::string& name) {
    if (auto* widget = dynamic_cast<Widget*>(findShowing(root, name)))
        return *widget;
    throw std::runtime_error("Nothing of that type is showing as \"" + name + "\"");
}

/// The topmost open popover or menu; the test fails when there is none.
QWidget& openPopup();

/// These scroll the widget into view first. A null `at` is the centre of its active part.
void click(QWidget& widget, QPoint at = {}, Qt::KeyboardModifiers modifiers = {});
void rightClick(QWidget& widget, QPoint at = {});

/// Holds the left button down from construction until `release()` or destruction. It outlives the widget safely.
class Drag {
public:
    explicit Drag(QWidget& widget, QPoint at = {});
    ~Drag();

    /// Moves that far in one event, `milliseconds` after the last. Up is negative.
    Drag& by(int dx, int dy, int milliseconds = 100);
    void release();

private:
    QPointer<QWindow> window_;
    QPoint globalPosition_;
};

/// Ways in which the click of a button can last while something else happens.
enum class HeldClick {
    /// Space goes down on the focused button, and then up.
    space,
    /// The left button goes down, the right button clicks, and the left button comes up.
    rightClickInside,
    /// The left button goes down; the right button goes down, moves a little and comes up; the left button comes up.
    rightPressInside,
};

inline constexpr HeldClick heldClicks[] = {HeldClick::space, HeldClick::rightClickInside, HeldClick::rightPressInside};
std::string describe(HeldClick way);

/// The input of such a click, a step for each turn of the event loop. `meanwhile` comes just before the left button or
/// Space comes up, or in the last case before the right button goes down.
using Steps = std::vector<std::function<void()>>;
Steps heldClick(QWidget& button, HeldClick way, std::function<void()> meanwhile);
/// Runs each step and settles after it.
void runSteps(const Steps& steps);
/// Runs each step in a turn of its own of a running event loop, which then quits. Deferred deletions run there in
/// another order than in `settle()`.
void inRunningEventLoop(const Steps& steps);

/// The window that takes keys now: the open popup's, or else the one that has the focus; null when there is none.
QWindow* windowTakingKeys();

/// Answers where the next key event goes, or null to drop it and the rest.
using KeyTarget = std::function<QWindow*()>;
/// The events of a key click as a keyboard sends them, each followed by a turn of the queue: the modifiers go down, the
/// key goes down and comes up, and the modifiers come up. Unlike `QTest::keyClick`, which sends all of them to the
/// window that it is given, each goes to the window that `target` answers as it is sent, as a platform's would, so that
/// none reaches a window that an earlier one made go away.
void sendKeyClick(const KeyTarget& target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Keys go to the open popup, or else the window that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const std::string& text);

/// The entries of a menu, "-" for a separator.
std::vector<std::string> menuTitles(const QMenu& menu);
/// Picks from the open menu and its submenus.
void pickFromMenu(const std::vector<std::string>& path);

std::string accessibleName(QWidget& widget);
std::string accessibleValue(QWidget& widget);
QAccessible::State accessibleState(QWidget& widget);
void performAccessibleAction(QWidget& widget, const QString& action);

} // namespace zq::test
