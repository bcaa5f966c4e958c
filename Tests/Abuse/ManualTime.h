#pragma once

#include "Support/ManualQueue.h"
#include "Support/Widgets.h"

#include <QAnimationDriver>

namespace zq::test {

/// Holds the main queue's clock and that of Qt's animations, so that a run does not depend on the machine's speed.
class ManualTime final : private QAnimationDriver {
public:
    ManualTime() { install(); }

    void pass(Duration duration) {
        queue_.advance(duration);
        if (isRunning())
            advanceAnimation();
        settle();
    }

    /// Lets everything that is pending happen.
    void drain() {
        for (const int milliseconds : {0, 600, 0})
            pass(Duration(milliseconds));
    }

private:
    void start() override {
        start_ = queue_.now();
        QAnimationDriver::start();
    }
    qint64 elapsed() const override { return (queue_.now() - start_).count(); }

    ManualQueue queue_;
    Duration start_{};
};

} // namespace zq::test
