#include "ZQApplication/Controls/Gestures/EditGuard.h"

#include "ZQApplication/Platform/Signal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace zq {

namespace {

/// The host has one undo group open at a time.
EditGuard* openGuard = nullptr;
bool interrupting = false;

} // namespace

EditGuard::EditGuard(QWidget& widget, std::function<void()> endAction)
    : widget_(widget), endAction_(std::move(endAction)) {}

EditGuard::~EditGuard() {
    end();
}

bool EditGuard::begin() {
    if (isOpen())
        return true;
    const QPointer<QObject> self = static_cast<QObject*>(this);
    endAny();
    if (!self)
        return false;
    openGuard = this;
    QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void EditGuard::end() {
    if (!isOpen())
        return;
    openGuard = nullptr;
    QCoreApplication::instance()->removeEventFilter(this);
    if (const auto endAction = endAction_)
        endAction();
}

void EditGuard::endAny() {
    if (openGuard)
        openGuard->end();
}

void EditGuard::interruptAny() {
    const auto interruption = replaceScoped(interrupting, true);
    if (openGuard)
        openGuard->interrupt();
}

bool EditGuard::isInterrupting() {
    return interrupting;
}

void EditGuard::interrupt() {
    // The widget still holds the mouse. Were it to keep dragging, the next move would begin a second edit, after an
    // Undo or on a selection that the drag was never meant for.
    const QPointer<QObject> self = static_cast<QObject*>(this);
    QEvent lostMouse(QEvent::UngrabMouse);
    QCoreApplication::sendEvent(&widget_, &lostMouse);
    if (self)
        end();
}

bool EditGuard::isOpen() const {
    return openGuard == this;
}

bool EditGuard::isInterruptedBy(const QObject& receiver, const QEvent& event) const {
    switch (event.type()) {
    case QEvent::Hide:
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
        return &receiver == &widget_;
    case QEvent::EnabledChange:
        return !widget_.isEnabled();
    case QEvent::MouseButtonPress:
        return receiver.isWidgetType() && !widget_.isAncestorOf(static_cast<const QWidget*>(&receiver));
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

bool EditGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!isInterruptedBy(*watched, *event))
        return false;
    const QPointer receiver = watched;
    interrupt();
    return !receiver;
}

} // namespace zq
