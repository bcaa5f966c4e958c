#pragma once

class QFocusEvent;
class QPainter;
class QRect;
class QWidget;

// The look that the one-line and the multi-line editor share.

namespace zq {

/// Gives a text editor of Qt's the environment's font and value colour, and no background of its own.
void applyTextFieldStyle(QWidget& editor);

void paintTextFieldPlate(QPainter& painter, const QRect& rect, bool isEditing);

/// The menu or popover that has only borrowed the focus, or null when the focus has moved on for good.
const QWidget* popupBorrowingFocus(const QFocusEvent& focusOut);

} // namespace zq
