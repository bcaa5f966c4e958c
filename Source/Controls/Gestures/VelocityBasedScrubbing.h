#pragma once

#include "ZQApplication/Controls/Gestures/DragGestureUpdateStrategy.h"

#include <cstdint>
#include <functional>

namespace zq {

struct VelocityBasedScrubbingConfig {
    /// How far a fast drag travels to cross the whole range.
    std::int32_t pointsForWholeRange{};
    /// Up to this many points per second a drag moves by single steps.
    double slowVelocity{};
    double fastVelocity{};
};

/// Fills in the defaults.
void VelocityBasedScrubbingConfig_Init(VelocityBasedScrubbingConfig& config);

/// Scrubs a range of known size, which may be anything from a few steps to billions: a slow drag reaches every step
/// and a fast one crosses the range. A range of no steps, or fewer, is scrubbed as if slowly.
class VelocityBasedScrubbing {
public:
    VelocityBasedScrubbing(const VelocityBasedScrubbingConfig& config, std::function<std::int32_t()> numberOfSteps);

    /// The steps since the last call. `displacement` counts from the start of the drag.
    std::int32_t calculateDiff(double displacement, double velocity);
    void reset();

private:
    double stepsPerPoint(double speed) const;

    VelocityBasedScrubbingConfig config_;
    std::function<std::int32_t()> numberOfSteps_;
    double lastDisplacement_ = 0;
    double remainder_ = 0;
};

/// The drag strategy of MIDI values, whose resolution depends on the kind of event.
class MidiValueDragGestureUpdateStrategy final : public DragGestureUpdateStrategy {
public:
    explicit MidiValueDragGestureUpdateStrategy(VelocityBasedScrubbing velocityBasedScrubbing)
        : velocityBasedScrubbing_(std::move(velocityBasedScrubbing)) {}

    Int steps(const DragGestureUpdateStrategyValue& value) override {
        return velocityBasedScrubbing_.calculateDiff(-value.translation.y, value.velocity.y);
    }
    void reset() override { velocityBasedScrubbing_.reset(); }

private:
    VelocityBasedScrubbing velocityBasedScrubbing_;
};

} // namespace zq
