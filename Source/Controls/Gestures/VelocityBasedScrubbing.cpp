/*
 * Converts the running displacement of a drag into whole steps at a rate that grows with its
 * speed, carrying fractions between calls, so reset() has to come between drags.
 */
#include "ZQApplication/Controls/Gestures/VelocityBasedScrubbing.h"

namespace zq {

void VelocityBasedScrubbingConfig_Init(VelocityBasedScrubbingConfig& config) {
    config = {.pointsForWholeRange = 200, .slowVelocity = 150, .fastVelocity = 900};
}

VelocityBasedScrubbing::VelocityBasedScrubbing(const VelocityBasedScrubbingConfig& config,
                                               std::function<std::int32_t()> numberOfSteps)
    : config_(config), numberOfSteps_(std::move(numberOfSteps)) {}

std::int32_t VelocityBasedScrubbing::calculateDiff(double displacement, double velocity) {
    const double travel = displacement - std::exchange(lastDisplacement_, displacement);
    const double steps = remainder_ + travel * stepsPerPoint(std::abs(velocity));
    // The fraction keeps its sign: at a quarter step per point, 6 points give 1 step and leave
    // 0.5, which 2 more complete. An infinite or NaN sum is not carried, as it would spoil the
    // later ones.
    remainder_ = std::isfinite(steps) ? steps - std::trunc(steps) : 0;
    return saturate<std::int32_t>(steps);
}

void VelocityBasedScrubbing::reset() {
    lastDisplacement_ = 0;
    remainder_ = 0;
}

double VelocityBasedScrubbing::stepsPerPoint(double speed) const {
    constexpr double slow = 1.0 / LinearDragGestureUpdateStrategy::pointsPerStep;
    // For 2000 steps over 200 points this is 10 steps per point.
    const double fast =
        std::max(slow, static_cast<double>(numberOfSteps_()) / std::max(config_.pointsForWholeRange, 1));
    const double span = std::max(1.0, config_.fastVelocity - config_.slowVelocity);
    // The two rates can lie orders of magnitude apart, so they are blended geometrically.
    return slow * std::pow(fast / slow, clamped((speed - config_.slowVelocity) / span, 0, 1));
}

} // namespace zq
