#pragma once

class QPainter;
class QRect;
class QWidget;

// The look that the one-line and the multi-line editor share.

namespace zq {

/// Gives a text editor of Qt's the environment's font and value colour, and no background of its own.
void applyTextFieldStyle(QWidget& editor);

void paintTextFieldPlate(QPainter& painter, const QRect& rect, bool isEditing);

} // namespace zq
