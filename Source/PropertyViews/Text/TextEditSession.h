#pragma once

#include <QObject>

#include <functional>

class QFocusEvent;
class QKeyEvent;
class QWidget;

namespace zq {

/// One edit of a text editor, from the moment it takes the focus until the user leaves it. The editor calls
/// `focusIn` and `focusOut` from its own handlers and does what leaving means in `didEnd`, which may destroy it.
///
/// The focus that goes to another window, to a menu or to a popup is only lent, and the edit goes on when it comes
/// back. While it is lent the edit still ends, before anything else happens: when a click or a key reaches another
/// window of the application, where the selection may change; when the focus goes to another control of the editor's
/// window, also as the window comes back; and when the editor is hidden, as a field that goes away is left.
///
/// A command that the user gives while editing, from the menu bar or by its shortcut, may change the selection too.
/// Just before it runs, `beforeCommand` hands on what was typed, and the edit goes on.
class TextEditSession final : private QObject {
public:
    TextEditSession(QWidget& editor, std::function<void()> didEnd, std::function<void()> beforeCommand = nullptr);

    /// True when this begins an edit, false when a lent focus has come back.
    bool focusIn();
    /// Ends the edit unless the focus is only lent.
    void focusOut(const QFocusEvent& event);
    /// Ends an open edit now, as leaving the editor would.
    void end();

    bool isLent() const { return isLent_; }

private:
    bool lends(const QFocusEvent& event) const;
    bool isElsewhere(const QObject& receiver) const;
    bool isAnotherControlOfTheWindow(const QWidget& widget) const;
    bool isCommand(const QObject& receiver, const QEvent& event) const;
    void lend();
    void takeBack();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget& editor_;
    std::function<void()> didEnd_;
    std::function<void()> beforeCommand_;
    bool isOpen_ = false;
    bool isLent_ = false;
    QMetaObject::Connection focusChange_;
};

/// Shift, Control, Alt, Meta and the locks, Super and Hyper, AltGr: keys held before a key rather than typed.
bool isModifierAlone(const QKeyEvent& event);

} // namespace zq
