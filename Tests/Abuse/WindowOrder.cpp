/*
 * Turns Qt's unordered widget lists into ones with a repeatable order. Windows with a handle are
 * matched to their widgets and follow QGuiApplication's list of windows. The list of widgets walks
 * down from those, then adds the windows without a handle, sorted so that their place in memory
 * has no say.
 */
#include "Abuse/WindowOrder.h"

#include <QApplication>
#include <QWindow>

#include <unordered_map>

namespace zq::test {

namespace {

bool isDesktop(const QWidget& widget) {
    return widget.windowType() == Qt::Desktop;
}

void appendWithDescendants(QWidget& widget, QWidgetList& widgets) {
    widgets.append(&widget);
    for (QObject* child : widget.children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child))
            appendWithDescendants(*childWidget, widgets);
    }
}

} // namespace

QWidgetList windowsInOrder() {
    // Only looked up, never walked.
    std::unordered_map<const QWindow*, QWidget*> widgetOf;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->windowHandle() && !isDesktop(*window))
            widgetOf.emplace(window->windowHandle(), window);
    }
    QWidgetList ordered;
    // This list sets the order; the map only translates. A window that belongs to no widget finds
    // no entry and is left out.
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto found = widgetOf.find(window); found != widgetOf.end())
            ordered.append(found->second);
    }
    return ordered;
}

QWidgetList widgetsInOrder() {
    QWidgetList widgets;
    for (QWidget* window : windowsInOrder()) {
        // A window with a parent widget is reached through that parent's children, so taking it
        // here too would list it twice.
        if (!window->parentWidget())
            appendWithDescendants(*window, widgets);
    }
    QWidgetList neverShown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->parentWidget() && !window->windowHandle() && !isDesktop(*window))
            neverShown.append(window);
    }
    const auto key = [](const QWidget* widget) {
        return std::pair(QString(widget->metaObject()->className()), widget->objectName());
    };
    std::ranges::sort(neverShown, {}, key);
    for (QWidget* window : neverShown)
        appendWithDescendants(*window, widgets);
    return widgets;
}

} // namespace zq::test
