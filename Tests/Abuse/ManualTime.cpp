#include "Abuse/ManualTime.h"

#include "Abuse/WindowOrder.h"
#include "Support/Widgets.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

namespace zq::test {

ManualTime::ManualTime() {
    install();
    QCoreApplication::instance()->installEventFilter(this);
}

void ManualTime::pass(Duration duration) {
    queue_.advance(duration);
    if (isRunning())
        advanceAnimation();
    fireHeldTimers(duration);
    settle();
}

void ManualTime::drain() {
    for (const int milliseconds : {0, 600, 0})
        pass(Duration(milliseconds));
}

void ManualTime::start() {
    animationStart_ = queue_.now();
    QAnimationDriver::start();
}

qint64 ManualTime::elapsed() const {
    return (queue_.now() - animationStart_).count();
}

// The application's own timers are those that show tooltips once the pointer has rested on a control.
bool ManualTime::eventFilter(QObject* watched, QEvent* event) {
    return event->type() == QEvent::Timer && (watched->isWidgetType() || watched == QCoreApplication::instance()) &&
           event != ownTimerEvent_;
}

// Each timer that is no longer than the time that has passed fires once, the shortest first, and of those that are as
// long, the application's first and then those of the widgets in a fixed order.
void ManualTime::fireHeldTimers(Duration upTo) {
    const auto& dispatcher = *QAbstractEventDispatcher::instance();
    QObjectList holders{QCoreApplication::instance()};
    for (QWidget* widget : widgetsInOrder())
        holders.append(widget);
    std::multimap<int, std::pair<QPointer<QObject>, int>> due;
    for (QObject* holder : holders) {
        for (const auto& timer : dispatcher.registeredTimers(holder)) {
            if (timer.interval <= upTo.count())
                due.emplace(timer.interval, std::pair(holder, timer.timerId));
        }
    }
    for (const auto& [interval, timer] : due) {
        QTimerEvent event(timer.second);
        const Subscription isOurs = replaceScoped<const QEvent*>(ownTimerEvent_, &event);
        if (timer.first)
            QCoreApplication::sendEvent(timer.first, &event);
    }
}

} // namespace zq::test
