#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace zq {

/// Makes sure that an edit which opened an undo group is ended, exactly once. Keep it as a member of the widget that
/// edits, and call `begin()` before each relative change.
///
/// An open edit ends with `end()`; when the widget is hidden, disabled or loses the focus; before a shortcut such as
/// Undo runs or a click lands elsewhere; when another guard begins; and when the guard is destroyed. Because of the
/// last, `endAction` should hold what it needs by value.
///
/// Whatever ends an edit other than `end()`, another guard or the destruction also makes the widget let go of the
/// mouse, so that the rest of that drag changes nothing until the button is pressed again.
class EditGuard final : private QObject {
public:
    EditGuard(QWidget& widget, std::function<void()> endAction);
    ~EditGuard() override;

    /// Answers false when ending somebody else's edit destroyed this guard.
    bool begin();
    /// Does nothing unless an edit is open.
    void end();
    bool isOpen() const;

    /// Ends the edit of whichever guard has one open.
    static void endAny();
    /// Also makes that edit's widget let go of the mouse. A host calls this when its selection changes, so that the
    /// rest of a drag does not reach the new selection. A drag that a shortcut has already ended is over too.
    static void interruptAny();
    /// True during `interruptAny()`: an end action must then drop whatever it has not sent yet.
    static bool isInterrupting();

private:
    /// Ends the edit and its drag.
    void interrupt();
    bool isInterruptedBy(const QObject& receiver, const QEvent& event) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget& widget_;
    std::function<void()> endAction_;
};

} // namespace zq
