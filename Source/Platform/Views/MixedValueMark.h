#pragma once

#include <QRect>

#include <string>

class QPainter;
class QWidget;

namespace zq {

/// The asterisk that stands in for a value while the selected objects disagree, for any view that paints one: every
/// control draws and speaks it through these, so that a mixed selection looks and sounds the same everywhere.
namespace mixedValueMark {

/// "multiple values"
std::string accessibilityText();
/// The side of the square that the mark takes in `widget`.
int side(const QWidget& widget);
/// Centred vertically in `rect`.
void draw(QPainter& painter, const QWidget& widget, const QRect& rect, Qt::Alignment alignment = Qt::AlignHCenter);

} // namespace mixedValueMark

} // namespace zq
