/*
 * Sizes and positions windows from the available area of their screen, less the window frame. The
 * main window's content is wrapped in a scroll area if its minimum exceeds the size chosen, and
 * both kinds of window end in `placeWindow`.
 */
#include "ExampleHost/Windows/WindowPlacement.h"

#include "ZQApplication/Platform/Views/ScreenPlacement.h"

#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

namespace zq::example {

void placeMainWindow(QMainWindow& window) {
    const QRect screen = window.screen()->availableGeometry();
    // On a screen of 1000 by 800 the limit is 900 by 720, or less if the frame leaves less.
    const QSize room = (screen - windowFrameMargins(window)).size().boundedTo(screen.size() * 9 / 10);
    const QSize size = (window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint()).boundedTo(room);
    if (window.centralWidget() && window.minimumSizeHint().expandedTo(size) != size) {
        // Taking the widget out first keeps the window from deleting it when the scroll area
        // replaces it.
        window.setCentralWidget(scrolling(window.takeCentralWidget()));
        // Else the window keeps the minimum size of the content until it is next laid out.
        window.layout()->activate();
    }

    QRect wanted({}, size);
    if (window.testAttribute(Qt::WA_Moved))
        wanted.moveTopLeft(window.geometry().topLeft());
    else
        wanted.moveCenter(screen.center());
    placeWindow(window, wanted);
}

bool fitsOnScreen(QSize size, const QWidget& window) {
    const QSize room = (window.screen()->availableGeometry() - windowFrameMargins(window)).size();
    // Growing `room` to `size` changes nothing just when neither side is larger.
    return room.expandedTo(size) == room;
}

QScrollArea* scrolling(QWidget* content) {
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    // It keeps the size that it asks for, so that no text in it is cut short.
    content->setMinimumSize(content->sizeHint().expandedTo(content->minimumSize()));
    area->setWidget(content);
    return area;
}

void placeWindow(QWidget& window, const QRect& wanted) {
    const bool isFixed = window.minimumSize() == window.maximumSize();
    const QRect placed = placedOnScreen(window, isFixed ? QRect(wanted.topLeft(), window.size()) : wanted);
    // A fixed window keeps its own size even if the placement came back smaller.
    window.setGeometry(isFixed ? QRect(placed.topLeft(), window.size()) : placed);
}

} // namespace zq::example
