#include "PropertyViews/Value/BoxedTextView.h"

#include <QPainter>

namespace zq {

BoxedTextView::BoxedTextView(BoxedTextContent content, BoxSize boxWidth, const BoxedTextViewOptions& options)
    : BoxedTextView(std::move(content), static_cast<double>(boxWidth), options) {}

BoxedTextView::BoxedTextView(BoxedTextContent content, double width, const BoxedTextViewOptions& options)
    : box_(*this, width, options.alignment, options.corners) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    accessibilityLabel(*this, options.accessibilityLabel);
    box_.set(std::move(content));
}

void BoxedTextView::setContent(BoxedTextContent content) {
    if (box_.set(std::move(content)))
        update();
}

QSize BoxedTextView::sizeHint() const {
    ensurePolished();
    return box_.size();
}

void BoxedTextView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    box_.paint(painter, rect(), isActive());
}

} // namespace zq
