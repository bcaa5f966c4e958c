#pragma once

class QWidget;

namespace zq {

/// Whether the user works with the keyboard: from a key press until the next mouse press, in the whole application.
///
/// Focus rings show only then: those that the library draws and those of Qt's styles, which read the windows'
/// `Qt::WA_KeyboardFocusChange`, kept in step with it. Each change repaints the focused control, so that a key which
/// only changes a value (Up in a field that a popover focused, an arrow after a drag) brings its ring with it. While
/// the keyboard is in use, the focused control is scrolled into view in every scroll area around it.
bool isUsingKeyboard();

/// `widget` has the focus and the keyboard is in use.
bool showsFocusRing(const QWidget& widget);

/// For a control as wide as its row, whose text starts at its edge, where a ring inside would cover it: its ring is
/// drawn outside it, in the room that its container leaves at the sides. The control draws no ring of its own then.
/// `radius` is that of its corners.
void drawFocusRingOutside(QWidget& widget, double radius);

} // namespace zq
