/*
 * Works out where a window can open so that its whole frame stays within a screen's usable area.
 * The wanted client rectangle is grown by the frame margins, fitted into the area and shrunk by
 * the same margins. Those come from the window itself, else from another visible window, else from
 * a fixed guess.
 */
#include "ZQApplication/Platform/Views/ScreenPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zq {

namespace {

// More than the usual window managers' title bars and borders, in device-independent pixels: a guess that is too
// large only makes a window a little smaller than it could be.
constexpr QMargins guessedFrame{6, 36, 6, 8};

QMargins knownFrame(const QWidget& window) {
    if (!window.isWindow() || !window.isVisible())
        return {};
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

QRect fittedInto(const QRect& frame, const QRect& available) {
    // Shrinking first keeps the upper clamp bounds from falling below the lower ones. With 1920
    // pixels available from 0, a frame 400 wide at 1800 moves to 1520.
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

QMargins windowFrameMargins(const QWidget& window) {
    if (const QMargins own = knownFrame(window); !own.isNull())
        return own;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        // Hidden windows give null margins and frameless ones no top, so neither serves as a
        // model.
        if (const QMargins margins = knownFrame(*other); margins.top() > 0)
            return margins;
    }
    return guessedFrame;
}

QRect placedOnScreen(const QWidget& window, const QRect& wanted) {
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = window.screen();
    const QMargins frame = windowFrameMargins(window);
    return fittedInto(wanted + frame, screen->availableGeometry()) - frame;
}

} // namespace zq
