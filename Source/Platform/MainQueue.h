#pragma once

#include "ZQApplication/Platform/Signal.h"

#include <chrono>

namespace zq {

using Duration = std::chrono::milliseconds;

/// Deferred work on the main thread, and the clock it runs by. Work is dropped when its subscription ends first.
class MainQueue {
public:
    virtual ~MainQueue() = default;

    /// Time since some fixed moment; it never goes back.
    virtual Duration now() const = 0;
    virtual Subscription postAfter(Duration delay, std::function<void()> work) = 0;

    /// Runs `work` on the queue's next turn.
    Subscription post(std::function<void()> work) { return postAfter(Duration(), std::move(work)); }
};

/// The application's event loop, unless replaced.
MainQueue& mainQueue();
Subscription replaceMainQueue(MainQueue& queue);

} // namespace zq
