#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"

#include "ZQApplication/Controls/Gestures/HeldKey.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace zq {

namespace {

/// A press becomes a drag just when it would yield its first step.
constexpr double dragThreshold = LinearDragGestureUpdateStrategy::pointsPerStep;
/// A fast mouse reports single pixels a millisecond apart, which says nothing about the hand's speed.
constexpr Duration velocityWindow{30};

DragVector locationOf(const QMouseEvent& event) {
    // On the screen, because the widget may move under the pointer as rows come and go.
    return {event.globalPosition().x(), event.globalPosition().y()};
}

bool isPlain(const QKeyEvent& event) {
    return !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool isTapKey(const QKeyEvent& event) {
    return isPlain(event) &&
           (event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

} // namespace

Int stepsForKey(const QKeyEvent& event) {
    switch (isPlain(event) ? event.key() : 0) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Down:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_PageUp:
        return 10;
    case Qt::Key_PageDown:
        return -10;
    default:
        return 0;
    }
}

DragAndTapGesture::DragAndTapGesture(QWidget& widget, DragAndTapOptions options)
    : widget_(widget), options_(std::move(options)), edit_(widget, std::move(options_.dragEndAction)) {
    widget.setFocusPolicy(Qt::StrongFocus);
    widget.installEventFilter(this);
}

std::vector<AccessibleAction> DragAndTapGesture::accessibleActions() {
    std::vector<AccessibleAction> actions;
    if (options_.tapAction)
        actions.push_back({QAccessibleActionInterface::pressAction(), [this] { tap(); }});
    if (options_.dragUpdateAction) {
        const auto adjust = [this](Int direction) {
            // With the focus here, the edit ends when the user moves on.
            const QPointer widget = &widget_;
            widget->setFocus(Qt::OtherFocusReason);
            if (widget) {
                step(options_.accessibilityDragUpdateAction ? options_.accessibilityDragUpdateAction
                                                            : options_.dragUpdateAction,
                     saturatingMultiply(direction, options_.accessibilityIncrement));
            }
            // A screen reader also reaches into windows that are not active, where there is no focus to lose.
            if (widget && !widget->hasFocus() && !isDragging())
                endSteps();
        };
        actions.push_back({QAccessibleActionInterface::increaseAction(), [adjust] { adjust(1); }});
        actions.push_back({QAccessibleActionInterface::decreaseAction(), [adjust] { adjust(-1); }});
    }
    return actions;
}

bool DragAndTapGesture::eventFilter(QObject*, QEvent* event) {
    // Losing the mouse is how the guard lets go of a gesture, a held key's too. When the host's selection change lets
    // go, the rest of the key was meant for what was selected before, wherever the focus is now.
    if (event->type() == QEvent::UngrabMouse && heldKey_ != 0) {
        const int key = std::exchange(heldKey_, 0);
        if (EditGuard::isInterrupting())
            dropRepeatsUntilReleased(key);
    }
    if (event->type() == QEvent::Hide || event->type() == QEvent::EnabledChange || event->type() == QEvent::UngrabMouse)
        setPhase(Phase::idle);
    if (!event->isInputEvent() || !widget_.isEnabled())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        if (phase_ == Phase::idle)
            return false;
        move(static_cast<QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        if (phase_ == Phase::idle || static_cast<QMouseEvent&>(*event).button() != Qt::LeftButton)
            return false;
        release();
        return true;
    case QEvent::KeyPress:
        return pressKey(static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: {
        const auto& key = static_cast<QKeyEvent&>(*event);
        return !key.isAutoRepeat() && stepsForKey(key) != 0 && releaseKey(key.key());
    }
    default:
        return false;
    }
}

bool DragAndTapGesture::press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !area().contains(event.position().toPoint()))
        return false;
    setPhase(Phase::pressed);
    // From here on the press belongs to what it was pressed on, also before it moves far enough to be a drag.
    edit_.hold();
    sampleTime_ = Duration(event.timestamp());
    sampleLocation_ = locationOf(event);
    value_ = {.time = sampleTime_, .location = sampleLocation_, .startLocation = sampleLocation_};
    if (!options_.dragGestureUpdateStrategy)
        options_.dragGestureUpdateStrategy = velocityDrag();
    options_.dragGestureUpdateStrategy->reset();
    return true;
}

void DragAndTapGesture::move(const QMouseEvent& event) {
    if (!(event.buttons() & Qt::LeftButton)) {
        // The release went elsewhere, to a menu or another window.
        setPhase(Phase::idle);
        return edit_.end();
    }
    track(event);
    if (phase_ == Phase::pressed) {
        if (std::hypot(value_.translation.x, value_.translation.y) < dragThreshold)
            return;
        setPhase(Phase::dragging);
        if (options_.dragUpdateAction && !edit_.begin())
            return;
    }
    if (const auto strategy = options_.dragGestureUpdateStrategy)
        step(options_.dragUpdateAction, strategy->steps(value_));
}

void DragAndTapGesture::release() {
    const bool wasDragging = isDragging();
    const QPointer widget = &widget_;
    setPhase(Phase::idle);
    // The press is over, with any step that a key made inside it.
    edit_.end();
    if (widget && !wasDragging)
        tap();
}

void DragAndTapGesture::endSteps() {
    // A press still holds its gesture until it comes up, so that the host's selection change ends what is left of it.
    if (phase_ == Phase::idle)
        edit_.end();
    else
        edit_.endEdit();
}

bool DragAndTapGesture::pressKey(const QKeyEvent& event) {
    if (const Int count = stepsForKey(event); count != 0 && options_.dragUpdateAction && options_.stepsWithKeys) {
        if (!event.isAutoRepeat()) {
            // From here on the key belongs to what it went down on, like a press.
            heldKey_ = event.key();
            edit_.hold();
        }
        step(options_.dragUpdateAction, saturatingMultiply(count, options_.accessibilityIncrement));
        return true;
    }
    if (!isTapKey(event) || !options_.tapAction)
        return false;
    if (!event.isAutoRepeat() && phase_ == Phase::idle)
        tap();
    return true;
}

bool DragAndTapGesture::releaseKey(int key) {
    // Holding a key is one edit, like holding the button.
    const bool wasHeld = key == heldKey_;
    if (wasHeld)
        heldKey_ = 0;
    if (isDragging() || !(edit_.isOpen() || wasHeld))
        return false;
    // A key that went down after this one and is still held goes on holding the gesture.
    if (heldKey_ != 0)
        edit_.endEdit();
    else
        endSteps();
    return true;
}

void DragAndTapGesture::setPhase(Phase phase) {
    const bool wasDragging = isDragging();
    phase_ = phase;
    // A press that opened no edit is over; an open one ends as its guard decides.
    if (phase_ == Phase::idle && !edit_.isOpen())
        edit_.end();
    if (isDragging() == wasDragging || !options_.dragUpdateAction)
        return;
    if (isDragging())
        widget_.setCursor(Qt::SizeVerCursor);
    else
        widget_.unsetCursor();
    widget_.update(area());
}

void DragAndTapGesture::track(const QMouseEvent& event) {
    value_.time = Duration(event.timestamp());
    value_.location = locationOf(event);
    value_.translation = {value_.location.x - value_.startLocation.x, value_.location.y - value_.startLocation.y};
    if (const Duration elapsed = value_.time - sampleTime_; elapsed >= velocityWindow) {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        value_.velocity = {(value_.location.x - sampleLocation_.x) / seconds,
                           (value_.location.y - sampleLocation_.y) / seconds};
        sampleTime_ = value_.time;
        sampleLocation_ = value_.location;
    }
}

void DragAndTapGesture::step(std::function<void(Int)> action, Int count) {
    if (action && count != 0 && edit_.begin())
        action(count);
}

void DragAndTapGesture::tap() {
    // A tap opens something that takes the focus. Steps are ended before that, as the host may destroy the widget.
    const QPointer widget = &widget_;
    const auto action = options_.tapAction;
    EditGuard::endAny();
    if (widget && action)
        action();
}

} // namespace zq
