#pragma once

#include "ZQApplication/Platform/MainQueue.h"
#include "ZQApplication/Platform/Numeric.h"

#include <memory>

namespace zq {

/// In pixels; y grows downwards.
struct DragVector {
    double x = 0;
    double y = 0;
};

/// The state of a drag after one movement of the pointer.
struct DragGestureUpdateStrategyValue {
    Duration time{};
    DragVector location;
    DragVector startLocation;
    /// Since the drag began.
    DragVector translation;
    /// Per second.
    DragVector velocity;
};

/// Turns a drag into whole steps. It keeps the state of one drag at a time.
class DragGestureUpdateStrategy {
public:
    virtual ~DragGestureUpdateStrategy() = default;

    /// The steps since the last call; upwards is positive.
    virtual Int steps(const DragGestureUpdateStrategyValue& value) = 0;
    /// Forgets the last drag.
    virtual void reset() = 0;
};

/// One step for each `pointsPerStep` of vertical travel, whatever the speed.
class LinearDragGestureUpdateStrategy final : public DragGestureUpdateStrategy {
public:
    static constexpr int pointsPerStep = 4;

    Int steps(const DragGestureUpdateStrategyValue& value) override;
    void reset() override { consumed_ = 0; }

private:
    double consumed_ = 0;
};

/// Follows its base strategy up to `maxPointsPerSecond`, and multiplies the steps of a faster drag, so that one
/// gesture serves both fine and coarse changes.
class VelocityBasedDragGestureUpdateStrategy final : public DragGestureUpdateStrategy {
public:
    VelocityBasedDragGestureUpdateStrategy(std::shared_ptr<DragGestureUpdateStrategy> baseStrategy,
                                           double maxPointsPerSecond);

    Int steps(const DragGestureUpdateStrategyValue& value) override;
    void reset() override { baseStrategy_->reset(); }

private:
    std::shared_ptr<DragGestureUpdateStrategy> baseStrategy_;
    double maxPointsPerSecond_;
};

std::shared_ptr<DragGestureUpdateStrategy> linearDrag();
/// The default of every control: linear up to 400 points per second.
std::shared_ptr<DragGestureUpdateStrategy> velocityDrag();

} // namespace zq
