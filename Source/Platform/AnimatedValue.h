#pragma once

#include "ZQApplication/Platform/MainQueue.h"

namespace zq {

/// A number that eases in and out of its changes, frame by frame on the main queue's clock.
class AnimatedValue {
public:
    /// `didChange` is called after each step and may destroy the value.
    AnimatedValue(double initial, std::function<void()> didChange);
    AnimatedValue(const AnimatedValue&) = delete;
    AnimatedValue& operator=(const AnimatedValue&) = delete;

    double operator()() const { return value_; }
    /// Where it is heading, or resting.
    double target() const { return target_; }

    /// Jumps there, ending any animation.
    void set(double value);
    /// Starts from wherever it is now.
    void animateTo(double target, Duration duration, Duration delay = {});
    /// Goes to `target` and back for ever, taking `duration` each way.
    void oscillateTo(double target, Duration duration, Duration delay = {});

private:
    void start(double target, Duration duration, Duration delay, bool repeats);
    void step();
    void store(double value);

    double value_;
    double origin_;
    double target_;
    Duration startTime_{};
    Duration duration_{};
    bool repeats_ = false;
    std::function<void()> didChange_;
    Subscription nextFrame_;
};

} // namespace zq
