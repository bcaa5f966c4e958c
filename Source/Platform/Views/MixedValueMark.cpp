/*
 * Provides the spoken text, the size and the painting of the asterisk for mixed values, with the
 * size following the caption font as scaled for the widget.
 */
#include "Platform/Views/MixedValueMark.h"

#include "Platform/Bundle.h"
#include "Platform/Views/Glyph.h"
#include "Platform/Views/Theme.h"

#include <QStyle>

namespace zq::mixedValueMark {

std::string accessibilityText() {
    return localized("multiple values", "Label for the asterisk indicating a mixed value selection");
}

int side(const QWidget& widget) {
    return scaled(Font::caption2().size, widget);
}

void draw(QPainter& painter, const QWidget& widget, const QRect& rect, Qt::Alignment alignment) {
    const int length = side(widget);
    // Keeps only the horizontal part of the caller's alignment, so a vertical flag has no effect.
    const Qt::Alignment placement = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    drawGlyph(painter, "asterisk", QStyle::alignedRect(Qt::LeftToRight, placement, {length, length}, rect),
              Color::secondary());
}

} // namespace zq::mixedValueMark
