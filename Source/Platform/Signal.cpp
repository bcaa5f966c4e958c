/*
 * Holds one cancel action per handle and counts, for the whole process, the handles that still
 * have one. Moving hands the action on and leaves the count alone. Cancelling, detaching and
 * destruction all go through release(), which empties the handle first, so the action runs at most
 * once.
 */
#include "ZQApplication/Platform/Signal.h"

namespace zq {

namespace {
std::size_t liveSubscriptions = 0;
}

Subscription::Subscription(std::function<void()> onCancel) : onCancel_(std::move(onCancel)) {
    if (onCancel_)
        ++liveSubscriptions;
}

Subscription::Subscription(Subscription&& other) noexcept : onCancel_(std::exchange(other.onCancel_, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old action ends up in `previous` and runs when that goes out of scope, after the new one
    // is in place.
    Subscription previous(std::move(other));
    std::swap(onCancel_, previous.onCancel_);
    return *this;
}

Subscription::~Subscription() {
    cancel();
}

Subscription Subscription::joined(Subscription first, Subscription second) {
    auto both = std::make_shared<std::pair<Subscription, Subscription>>(std::move(first), std::move(second));
    return Subscription([both] {
        both->first.cancel();
        both->second.cancel();
    });
}

std::size_t Subscription::liveCount() {
    return liveSubscriptions;
}

void Subscription::cancel() {
    if (const auto onCancel = release())
        onCancel();
}

void Subscription::detach() {
    release();
}

std::function<void()> Subscription::release() {
    if (onCancel_)
        --liveSubscriptions;
    return std::exchange(onCancel_, nullptr);
}

} // namespace zq
