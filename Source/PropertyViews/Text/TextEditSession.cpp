#include "ZQApplication/PropertyViews/Text/TextEditSession.h"

#include "ZQApplication/PropertyViews/Text/TextFieldStyle.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace zq {

bool isModifierAlone(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_AltGr:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return event.key() >= Qt::Key_Shift && event.key() <= Qt::Key_ScrollLock;
    }
}

TextEditSession::TextEditSession(QWidget& editor, std::function<void()> didEnd, std::function<void()> beforeCommand)
    : editor_(editor), didEnd_(std::move(didEnd)), beforeCommand_(std::move(beforeCommand)) {
    editor_.installEventFilter(this);
}

bool TextEditSession::focusIn() {
    takeBack();
    if (std::exchange(isOpen_, true))
        return false;
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void TextEditSession::focusOut(const QFocusEvent& event) {
    if (!isOpen_)
        return;
    // The focus can also move on for good while it is lent: to a field behind an open menu.
    if (lends(event))
        lend();
    else
        end();
}

void TextEditSession::end() {
    takeBack();
    if (!std::exchange(isOpen_, false))
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    if (const auto didEnd = didEnd_)
        didEnd();
}

// A window that closes takes the editor with it: that is leaving, whatever the reason says.
bool TextEditSession::lends(const QFocusEvent& event) const {
    if (!editor_.isVisible())
        return false;
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::MenuBarFocusReason:
        return true;
    default:
        return popupBorrowingFocus(event) != nullptr;
    }
}

bool TextEditSession::isAnotherControlOfTheWindow(const QWidget& widget) const {
    return &widget != &editor_ && widget.window() == editor_.window() && !qobject_cast<const QMenuBar*>(&widget);
}

void TextEditSession::lend() {
    if (std::exchange(isLent_, true))
        return;
    // A popup may hand the focus on to another control behind it, and the editor hears nothing of that.
    focusChange_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAnotherControlOfTheWindow(*now))
            end();
    });
}

void TextEditSession::takeBack() {
    if (!std::exchange(isLent_, false))
        return;
    disconnect(focusChange_);
}

// Menus and popups only carry out what the user began here.
bool TextEditSession::isElsewhere(const QObject& receiver) const {
    if (!receiver.isWidgetType())
        return false;
    const QWidget* window = static_cast<const QWidget&>(receiver).window();
    return window != editor_.window() && window->windowType() != Qt::Popup;
}

namespace {

/// A menu of a window's menu bar, or one of its submenus. The pop-up menus of the panes' own rows are not commands:
/// what they pick belongs to the pane, which decides for itself what becomes of a typed text.
bool isMenuBarMenu(const QMenu& menu) {
    for (const QMenu* level = &menu; level && level->menuAction();) {
        const QList<QObject*> owners = level->menuAction()->associatedObjects();
        if (std::any_of(owners.begin(), owners.end(), [](QObject* owner) { return qobject_cast<QMenuBar*>(owner); }))
            return true;
        const auto parent = std::find_if(owners.begin(), owners.end(), [level](QObject* owner) {
            return owner != level && qobject_cast<QMenu*>(owner);
        });
        level = parent == owners.end() ? nullptr : qobject_cast<const QMenu*>(*parent);
    }
    return false;
}

} // namespace

// A shortcut that reaches an action, or a pick from a menu of the menu bar. Keys in such a menu other than those that
// move in it or close it may pick an item by its mnemonic.
bool TextEditSession::isCommand(const QObject& receiver, const QEvent& event) const {
    if (event.type() == QEvent::Shortcut)
        return !receiver.isWidgetType() || !editor_.isAncestorOf(static_cast<const QWidget*>(&receiver));
    if (event.type() != QEvent::MouseButtonRelease && event.type() != QEvent::KeyPress)
        return false;
    const auto* menu = qobject_cast<const QMenu*>(&receiver);
    if (!menu || !isMenuBarMenu(*menu))
        return false;
    const auto picks = [](const QAction* action) {
        return action && action->isEnabled() && !action->isSeparator() && !action->menu();
    };
    if (event.type() == QEvent::MouseButtonRelease)
        return picks(menu->actionAt(static_cast<const QMouseEvent&>(event).position().toPoint()));
    switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return picks(menu->activeAction());
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        return !isModifierAlone(static_cast<const QKeyEvent&>(event));
    }
}

bool TextEditSession::eventFilter(QObject* watched, QEvent* event) {
    if (isOpen_ && beforeCommand_ && isCommand(*watched, *event)) {
        const QPointer receiver = watched;
        if (const auto beforeCommand = beforeCommand_)
            beforeCommand();
        return !receiver;
    }
    bool ends = false;
    switch (event->type()) {
    case QEvent::Hide:
        ends = watched == &editor_ && isOpen_ && !event->spontaneous();
        break;
    case QEvent::MouseButtonPress:
        ends = isLent_ && isElsewhere(*watched);
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        ends = isLent_ && isElsewhere(*watched) && !isModifierAlone(*static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    if (!ends)
        return false;
    const QPointer receiver = watched;
    end();
    return !receiver;
}

} // namespace zq
