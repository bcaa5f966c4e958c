#include "ZQApplication/PropertyViews/Text/TextEditSession.h"

#include "ZQApplication/PropertyViews/Text/TextFieldStyle.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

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

TextEditSession::TextEditSession(QWidget& editor, std::function<void()> didEnd)
    : editor_(editor), didEnd_(std::move(didEnd)) {
    editor_.installEventFilter(this);
}

bool TextEditSession::focusIn() {
    takeBack();
    return !std::exchange(isOpen_, true);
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
    QCoreApplication::instance()->installEventFilter(this);
    // A popup may hand the focus on to another control behind it, and the editor hears nothing of that.
    focusChange_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAnotherControlOfTheWindow(*now))
            end();
    });
}

void TextEditSession::takeBack() {
    if (!std::exchange(isLent_, false))
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    disconnect(focusChange_);
}

// Menus and popups only carry out what the user began here.
bool TextEditSession::isElsewhere(const QObject& receiver) const {
    if (!receiver.isWidgetType())
        return false;
    const QWidget* window = static_cast<const QWidget&>(receiver).window();
    return window != editor_.window() && window->windowType() != Qt::Popup;
}

bool TextEditSession::eventFilter(QObject* watched, QEvent* event) {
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
