/*
 * Runs deferred work on Qt's event loop and lets another queue take its place. Each piece of work
 * sits in a holder shared by its timer and its subscription, so whichever comes first empties it.
 */
#include "ZQApplication/Platform/MainQueue.h"

#include <QCoreApplication>
#include <QTimer>

namespace zq {

namespace {

class EventLoopQueue final : public MainQueue {
public:
    // The steady clock ignores changes to the system time.
    Duration now() const override {
        return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
    }

    Subscription postAfter(Duration delay, std::function<void()> work) override {
        // Cancelling empties the holder, which releases what the work captured without waiting for the timer.
        auto pending = std::make_shared<std::function<void()>>(std::move(work));
        QTimer::singleShot(delay, Qt::PreciseTimer, QCoreApplication::instance(), [pending] {
            // Emptying the holder first keeps the running work alive in a local, even if it
            // cancels its own subscription.
            if (const auto due = std::exchange(*pending, nullptr))
                due();
        });
        return Subscription([pending] { *pending = nullptr; });
    }
};

// Not owned, so a replacement queue must outlive its use here.
MainQueue* replacement = nullptr;

} // namespace

MainQueue& mainQueue() {
    static EventLoopQueue eventLoop;
    return replacement ? *replacement : eventLoop;
}

Subscription replaceMainQueue(MainQueue& queue) {
    return replaceScoped(replacement, &queue);
}

} // namespace zq
