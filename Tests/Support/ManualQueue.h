#pragma once

#include "ZQApplication/Platform/MainQueue.h"

#include <map>

namespace zq::test {

/// Stands in for the main queue and its clock while it lives. Time passes only when the test says so.
class ManualQueue final : public MainQueue {
public:
    Duration now() const override { return now_; }

    Subscription postAfter(Duration delay, std::function<void()> work) override {
        const auto pending = std::make_shared<std::function<void()>>(std::move(work));
        due_.emplace(now_ + delay, pending);
        return Subscription([pending] { *pending = nullptr; });
    }

    /// Moves the clock on and runs what falls due on the way, each at its own time.
    void advance(Duration duration) {
        const Duration end = now_ + duration;
        while (!due_.empty() && due_.begin()->first <= end) {
            const auto next = due_.extract(due_.begin());
            now_ = std::max(now_, next.key());
            if (const auto work = std::exchange(*next.mapped(), nullptr))
                work();
        }
        now_ = end;
    }

    /// Runs what is due now.
    void drain() { advance(Duration()); }

private:
    Duration now_{1'000'000};
    std::multimap<Duration, std::shared_ptr<std::function<void()>>> due_;
    Subscription replacement_ = replaceMainQueue(*this);
};

} // namespace zq::test
