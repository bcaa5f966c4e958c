#include "ZQApplication/PropertyViews/Value/BoxedTextView.h"

#include <QPainter>

namespace zq {

BoxedTextView::BoxedTextView(BoxedTextContent content, BoxSize boxWidth, const BoxedTextViewOptions& options)
    : BoxedTextView(std::move(content), static_cast<double>(boxWidth), options) {}

BoxedTextView::BoxedTextView(BoxedTextContent content, double width, const BoxedTextViewOptions& options)
    : box_(*this, width, options.alignment, options.corners), accessibilityLabel_(options.accessibilityLabel) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setContent(std::move(content));
}

void BoxedTextView::setContent(BoxedTextContent content) {
    // The mark speaks for itself: the box's own label would name a value that is not there. Without a label of its
    // own, the box keeps whatever name its owner gave it.
    if (!accessibilityLabel_.empty())
        accessibilityLabel(*this, content.showsMixedValue ? std::string() : accessibilityLabel_);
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
