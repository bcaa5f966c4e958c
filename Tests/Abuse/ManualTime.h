#pragma once

#include "Support/ManualQueue.h"

#include <QAnimationDriver>

namespace zq::test {

/// Holds the main queue's clock, Qt's animations and the timers of Qt's widgets and of the application, so that a run
/// does not depend on the machine's speed.
class ManualTime final : private QAnimationDriver {
public:
    ManualTime();

    void pass(Duration duration);
    /// Lets everything that is pending happen.
    void drain();

private:
    void start() override;
    qint64 elapsed() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fireHeldTimers(Duration upTo);

    ManualQueue queue_;
    Duration animationStart_{};
    const QEvent* ownTimerEvent_ = nullptr;
};

} // namespace zq::test
