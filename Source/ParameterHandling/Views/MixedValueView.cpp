/*
 * Draws the asterisk for a mixed selection and supplies the words spoken for it. The static
 * functions do the work and the widget calls them too, so a control that paints the mark itself
 * gets the same size and colour.
 */
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QPainter>
#include <QStyle>

namespace zq {

std::string MixedValueView::accessibilityText() {
    return localized("multiple values", "Label for the asterisk indicating a mixed value selection");
}

bool MixedValueView::isPlaceholder(const ParameterViewModel& parameter, const std::string& shown) {
    // The text alone does not decide: without a mixed value the same characters are an ordinary
    // value.
    return parameter.hasMixedValue() && shown == mixedSelectionPlaceholder;
}

std::string MixedValueView::accessibilityValue(const ParameterViewModel& parameter, const std::string& shown,
                                               std::string spoken) {
    return isPlaceholder(parameter, shown) ? accessibilityText() : std::move(spoken);
}

int MixedValueView::side(const QWidget& widget) {
    return scaled(Font::caption2().size, widget);
}

void MixedValueView::draw(QPainter& painter, const QWidget& widget, const QRect& rect, Qt::Alignment alignment) {
    const int length = side(widget);
    // The caller's vertical alignment is replaced by centring. Passing left-to-right keeps left
    // and right from being mirrored by the layout direction.
    const Qt::Alignment placement = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    drawGlyph(painter, "asterisk", QStyle::alignedRect(Qt::LeftToRight, placement, {length, length}, rect),
              Color::secondary());
}

QSize MixedValueView::sizeHint() const {
    return {side(*this), side(*this)};
}

void MixedValueView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, *this, rect());
}

} // namespace zq
