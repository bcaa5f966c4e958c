#include "ParameterHandling/Views/MixedValueView.h"

#include "Platform/Views/MixedValueMark.h"

#include <QPainter>

namespace zq {

std::string MixedValueView::accessibilityText() {
    return mixedValueMark::accessibilityText();
}

int MixedValueView::side(const QWidget& widget) {
    return mixedValueMark::side(widget);
}

void MixedValueView::draw(QPainter& painter, const QWidget& widget, const QRect& rect, Qt::Alignment alignment) {
    mixedValueMark::draw(painter, widget, rect, alignment);
}

QSize MixedValueView::sizeHint() const {
    return {side(*this), side(*this)};
}

void MixedValueView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, *this, rect());
}

} // namespace zq
