#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
