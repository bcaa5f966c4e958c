#pragma once

#include <QRect>

class QMainWindow;
class QScrollArea;
class QWidget;

namespace zq::example {

/// Where the example host's windows open. Each opens inside the available area of its screen, frame and title bar
/// included, so that a large text size or a scaled screen never puts its title bar or its bottom edge out of reach.

/// Gives a main window the size that it chose, or else its size hint, but no more than nine tenths of the screen,
/// and centres it unless it has been put somewhere already. Content that cannot shrink that far scrolls.
void placeMainWindow(QMainWindow& window);

/// Whether a window of client size `size` fits inside the available area of the screen that `window` is on.
bool fitsOnScreen(QSize size, const QWidget& window);
/// A view that scrolls `content` at the size that it asks for, for a window whose content does not fit on the screen.
QScrollArea* scrolling(QWidget* content);

/// Puts a window that opens beside another at `wanted`, a client area in screen coordinates, moved and if it must
/// made smaller to stay on the screen. A window of fixed size is only moved.
void placeWindow(QWidget& window, const QRect& wanted);

} // namespace zq::example
