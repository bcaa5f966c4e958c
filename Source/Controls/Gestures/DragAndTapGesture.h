#pragma once

#include "ZQApplication/Controls/Gestures/DragGestureUpdateStrategy.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/EditGuard.h"

class QKeyEvent;
class QMouseEvent;

namespace zq {

struct DragAndTapOptions {
    /// Gets each signed, non-zero step count. Without it the widget can only be tapped.
    std::function<void(Int)> dragUpdateAction{};
    /// Gets the steps of assistive technology; `dragUpdateAction` does when this is absent.
    std::function<void(Int)> accessibilityDragUpdateAction{};
    /// Called once after each drag or run of steps, however it ends (see `EditGuard`). It may run while the widget
    /// is being destroyed, so it should hold what it needs by value.
    std::function<void()> dragEndAction{};
    std::function<void()> tapAction{};
    Int accessibilityIncrement = 1;
    /// Absent means `velocityDrag()`.
    std::shared_ptr<DragGestureUpdateStrategy> dragGestureUpdateStrategy{};
    /// Where a press counts; absent means anywhere in the widget.
    std::function<QRect()> area{};
    /// Off where a container serves the arrow keys.
    bool stepsWithKeys = true;
};

/// Makes a widget scrub when dragged and act when clicked; keep it as a member of that widget. It also makes the
/// widget focusable and serves the keyboard: the arrows step, Page Up and Page Down step by ten, Space and Return tap.
/// Any action may destroy the widget.
///
/// A held step key is a gesture, as a press is: its repeats are one edit, and once the host's selection change lets go
/// of it, they change nothing more until the key goes down again.
class DragAndTapGesture final : private QObject {
public:
    DragAndTapGesture(QWidget& widget, DragAndTapOptions options);

    /// Takes effect at once, also in mid-drag; the end action stays that of the construction.
    DragAndTapOptions& options() { return options_; }
    /// The area is repainted when this changes.
    bool isDragging() const { return phase_ == Phase::dragging; }
    bool hasOpenEdit() const { return edit_.isOpen(); }
    QRect area() const { return options_.area ? options_.area() : widget_.rect(); }

    /// Calls the end action now, if steps are waiting for it. A press that is down goes on.
    void endSteps();

    /// Press, increase and decrease, for the widget's `AccessibleElement`.
    std::vector<AccessibleAction> accessibleActions();

private:
    enum class Phase { idle, pressed, dragging };

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release();
    bool pressKey(const QKeyEvent& event);
    bool releaseKey(int key);
    void setPhase(Phase phase);
    void track(const QMouseEvent& event);
    void step(std::function<void(Int)> action, Int count);
    void tap();

    QWidget& widget_;
    DragAndTapOptions options_;
    Phase phase_ = Phase::idle;
    DragGestureUpdateStrategyValue value_;
    /// The movement that the velocity is measured from.
    Duration sampleTime_{};
    DragVector sampleLocation_;
    /// The step key that went down here last, until it comes up or is let go of; 0 for none.
    int heldKey_ = 0;
    EditGuard edit_;
};

/// The signed steps that a key stands for in a control that scrubs; 0 for any other key.
Int stepsForKey(const QKeyEvent& event);

} // namespace zq
