#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace zq::benchmarks {

/// Runs the event loop until a turn finds nothing to do, so that every refresh, layout and paint is included.
void settle();

/// Shows `content` as a window of the size that all benchmarks use, and paints it.
void showAndPaint(QWidget& content);

/// Counts the application's paints and new widgets while it lives.
class WidgetActivity final : private QObject {
public:
    WidgetActivity() { QCoreApplication::instance()->installEventFilter(this); }

    int paints = 0;
    int createdWidgets = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

/// Times making a window and painting it for the first time, but not taking it down.
template <class Open>
void measureOpening(benchmark::State& state, Open open) {
    for (auto _ : state) {
        auto opened = open();
        state.PauseTiming();
        opened.reset();
        settle();
        state.ResumeTiming();
    }
}

} // namespace zq::benchmarks
