/*
 * Turns the vertical travel of a drag into whole steps: the linear strategy tracks the travel
 * already paid out, and the velocity-based one multiplies the steps of its base.
 */
#include "ZQApplication/Controls/Gestures/DragGestureUpdateStrategy.h"

namespace zq {

Int LinearDragGestureUpdateStrategy::steps(const DragGestureUpdateStrategyValue& value) {
    // Measured from the last step, so that a trembling hand does not flick between two values.
    const Int count = saturate<Int>((-value.translation.y - consumed_) / pointsPerStep);
    // Only whole steps are consumed, so 9 points upwards give 2 steps and consume 8, and the odd
    // point counts towards the next.
    consumed_ += static_cast<double>(count) * pointsPerStep;
    return count;
}

VelocityBasedDragGestureUpdateStrategy::VelocityBasedDragGestureUpdateStrategy(
    std::shared_ptr<DragGestureUpdateStrategy> baseStrategy, double maxPointsPerSecond)
    : baseStrategy_(std::move(baseStrategy)), maxPointsPerSecond_(std::max(1.0, maxPointsPerSecond)) {}

Int VelocityBasedDragGestureUpdateStrategy::steps(const DragGestureUpdateStrategyValue& value) {
    constexpr double maximumGain = 8;
    // With a limit of 400, a speed of 1000 gives a gain of 2.5, so 3 base steps become 8.
    const double gain = clamped(std::abs(value.velocity.y) / maxPointsPerSecond_, 1, maximumGain);
    return saturate<Int>(std::round(static_cast<double>(baseStrategy_->steps(value)) * gain));
}

std::shared_ptr<DragGestureUpdateStrategy> linearDrag() {
    return std::make_shared<LinearDragGestureUpdateStrategy>();
}

std::shared_ptr<DragGestureUpdateStrategy> velocityDrag() {
    return std::make_shared<VelocityBasedDragGestureUpdateStrategy>(linearDrag(), 400);
}

} // namespace zq
