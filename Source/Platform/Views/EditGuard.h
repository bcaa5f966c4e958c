#pragma once

#include <QObject>

#include <functional>

class QAbstractButton;
class QWidget;

namespace zq {

/// Makes sure that an edit which opened an undo group is ended, exactly once, and that a gesture which the host's
/// selection change interrupts changes nothing more. Keep it as a member of the widget that edits, call `hold()` when
/// a gesture starts, such as at a press, and `begin()` before each relative change.
///
/// An open edit ends with `end()` or `endEdit()`; when the widget is hidden, disabled or loses the focus; before a
/// shortcut such as Undo runs or a click lands elsewhere; when another guard begins; and when the guard is destroyed.
/// Because of the last, `endAction` should hold what it needs by value.
///
/// Whatever ends an edit other than `end()`, `endEdit()`, another guard or the destruction also makes the widget let
/// go, so that the rest of that gesture changes nothing until it starts again. Letting go is losing the mouse, unless
/// `interruptAction` says otherwise, as a popup does that closes the way Escape closes it.
///
/// A gesture can hold several edits, as a press does with a key step made while the button is down. An edit that
/// `endEdit()` or another guard ends leaves the hold as it is, so that it lasts until `end()`, at the release.
class EditGuard final : private QObject {
public:
    EditGuard(QWidget& widget, std::function<void()> endAction, std::function<void()> interruptAction = {});
    ~EditGuard() override;

    /// Answers false when ending somebody else's edit destroyed this guard.
    bool begin();
    /// Marks a gesture that has changed nothing yet, so that `interruptAny()` ends it like an open edit. Several may
    /// be held at once, a popup and a press inside it, and each until its `end()`. Nothing else ends a hold.
    void hold();
    /// Ends the edit, if one is open, and the hold.
    void end();
    /// Ends the edit, if one is open; the hold stays until `end()`, as the gesture goes on.
    void endEdit();
    bool isOpen() const;
    bool isHeld() const;

    /// Ends the edit of whichever guard has one open; holds stay.
    static void endAny();
    /// Also makes that edit's widget let go, and ends every gesture that is held. A host calls this when its
    /// selection changes, so that nothing that the user pressed for the old selection reaches the new one. A drag that
    /// a shortcut has already ended is over too.
    static void interruptAny();
    /// True during `interruptAny()`: an end action must then drop whatever it has not sent yet.
    static bool isInterrupting();

    /// Makes the open `popup`, a menu or popover that a gesture opened, part of that gesture until it hides:
    /// `interruptAny()` then calls `dismiss`, which should close it as Escape does.
    static void holdWhileOpen(QWidget& popup, std::function<void()> dismiss);
    /// Makes each click of `button` a gesture from its press on: `interruptAny()` between the press and the release
    /// lets the button come up without clicking. Call it once, for a button that acts on what is selected.
    static void holdEachPress(QAbstractButton& button);

private:
    /// Ends the edit and its gesture.
    void interrupt();
    bool isInterruptedBy(const QObject& receiver, const QEvent& event) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget& widget_;
    std::function<void()> endAction_;
    std::function<void()> interruptAction_;
};

} // namespace zq
