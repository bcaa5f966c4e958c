/*
 * Drains the event loop on demand, and counts paints and widget creations through an
 * application-wide event filter.
 */
#include "Benchmarks/Painting.h"

#include <QAbstractEventDispatcher>

namespace zq::benchmarks {

void settle() {
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

void showAndPaint(QWidget& content) {
    content.resize(320, 900);
    content.show();
    settle();
}

bool WidgetActivity::eventFilter(QObject* watched, QEvent* event) {
    paints += event->type() == QEvent::Paint;
    createdWidgets += event->type() == QEvent::Create && watched->isWidgetType();
    // False lets the event go on to its receiver.
    return false;
}

} // namespace zq::benchmarks
