/*
 * Eases a number towards a target by posting one frame at a time on the main queue. start()
 * records where and when a run begins, step() derives the value from the clock, so a late frame
 * skips ahead instead of slowing the run, and store() reports changes. Setting a value cancels the
 * pending frame.
 */
#include "ZQApplication/Platform/AnimatedValue.h"

#include <cmath>
#include <numbers>

namespace zq {

namespace {

constexpr Duration frameInterval{16};

} // namespace

AnimatedValue::AnimatedValue(double initial, std::function<void()> didChange)
    : value_(initial), origin_(initial), target_(initial), didChange_(std::move(didChange)) {}

void AnimatedValue::set(double value) {
    nextFrame_.cancel();
    target_ = value;
    store(value);
}

void AnimatedValue::animateTo(double target, Duration duration, Duration delay) {
    start(target, duration, delay, false);
}

void AnimatedValue::oscillateTo(double target, Duration duration, Duration delay) {
    start(target, duration, delay, true);
}

void AnimatedValue::start(double target, Duration duration, Duration delay, bool repeats) {
    // Past this check the duration is positive, which step() relies on when it divides by it.
    if (duration <= Duration() || target == value_)
        return set(target);
    origin_ = value_;
    target_ = target;
    startTime_ = mainQueue().now() + delay;
    duration_ = duration;
    repeats_ = repeats;
    nextFrame_ = mainQueue().postAfter(delay + std::min(frameInterval, duration), [this] { step(); });
}

// Posts the next frame before storing, because store() ends in a callback that may destroy this
// object.
void AnimatedValue::step() {
    const Duration elapsed = mainQueue().now() - startTime_;
    if (!repeats_ && elapsed >= duration_)
        return set(target_);

    // The last frame of each run falls exactly on its end.
    nextFrame_ = mainQueue().postAfter(std::min(frameInterval, duration_ - elapsed % duration_), [this] { step(); });
    // Past the end of a run, the cosine leads back by itself.
    const double runs = static_cast<double>(elapsed.count()) / static_cast<double>(duration_.count());
    // The weight is 0, 0.5 and 1 after 0, 0.5 and 1 runs, and 0 again after 2.
    store(std::lerp(origin_, target_, (1 - std::cos(runs * std::numbers::pi)) / 2));
}

void AnimatedValue::store(double value) {
    if (std::exchange(value_, value) == value)
        return;
    // The copy keeps the callable alive if the callback destroys this object and its member.
    const auto didChange = didChange_;
    didChange();
}

} // namespace zq
