/*
 * Turns mouse, keyboard and assistive input into calls of press(). A left press inside the hit
 * area starts tracking, moves only change the pressed look, and a release inside the area
 * completes the click. Hiding, a change of the enabled state or a lost mouse grab ends tracking,
 * after which the release does nothing.
 */
#include "ZQApplication/PropertyViews/PressableRow.h"

#include "ZQApplication/Platform/Views/Theme.h"

#include <QMouseEvent>

namespace zq {

PressableRow::PressableRow(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                           const std::string& accessibilityIdentifier)
    : PropertyRow(std::move(label), std::move(parameter), accessibilityIdentifier) {
    setFocusPolicy(Qt::StrongFocus);
}

std::vector<AccessibleAction> PressableRow::accessibleActions() {
    if (!canPress())
        return {};
    return {{QAccessibleActionInterface::pressAction(), [this] { press(); }}};
}

QRect PressableRow::hitRect() const {
    const QRect control = controlRect();
    return {control.x(), 0, control.width(), height()};
}

double PressableRow::controlOpacity() const {
    if (!isEnabled())
        return disabledOpacity;
    return isDown_ ? 0.7 : 1;
}

void PressableRow::setDown(bool isDown) {
    if (std::exchange(isDown_, isDown) != isDown)
        update();
}

void PressableRow::stopTracking() {
    // All three parts of a click end together: the tracking, the hold on the guard and the pressed
    // look.
    isTracking_ = false;
    click_.end();
    setDown(false);
}

bool PressableRow::event(QEvent* event) {
    if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange || event->type() == QEvent::UngrabMouse)
        stopTracking();
    return PropertyRow::event(event);
}

void PressableRow::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held makes this false and so cancels the
    // click.
    isTracking_ = event->button() == Qt::LeftButton && canPress() && hitRect().contains(event->pos());
    if (isTracking_)
        click_.hold();
    else
        click_.end();
    setDown(isTracking_);
    // A press that is not accepted goes on to the parent widget.
    event->setAccepted(isTracking_);
}

void PressableRow::mouseMoveEvent(QMouseEvent* event) {
    // Leaving the area lifts the button but keeps the tracking, so coming back presses it down
    // again.
    setDown(isTracking_ && hitRect().contains(event->pos()));
}

void PressableRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Saved first, because stopTracking() clears it. press() has to come last, since it may
    // destroy the row.
    const bool wasTracking = std::exchange(isTracking_, false);
    stopTracking();
    if (wasTracking && canPress() && hitRect().contains(event->pos()))
        press();
}

void PressableRow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Other keys are passed on to the parent. A held key's repeats are swallowed, so holding Space
    // presses once.
    if (!canPress() || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
        event->ignore();
    else if (!event->isAutoRepeat())
        press();
}

} // namespace zq
