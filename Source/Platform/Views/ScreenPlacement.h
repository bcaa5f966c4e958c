#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zq {

/// `frame` moved, and made smaller where it must, so that it lies inside `available`. A window that opens this way
/// keeps its title bar on the screen, where it can still be dragged, and its bottom edge above the screen's end.
QRect fittedInto(const QRect& frame, const QRect& available);

/// What the window manager adds around `window`: its own frame once it has one, else that of another window of the
/// application, else a generous guess. Until a window is mapped, Qt does not know its frame.
QMargins windowFrameMargins(const QWidget& window);

/// The client area that `window` gets when it asks for `wanted`: its frame, title bar included, inside the available
/// area of the screen that `wanted` is on.
QRect placedOnScreen(const QWidget& window, const QRect& wanted);

} // namespace zq
