/*
 * Lays out its children by hand, in equal slots as large as the widest and the tallest size hint
 * among them. The same slot feeds the size hint and the placement, so the two agree.
 */
#include "ZQApplication/StemSeparation/Views/EqualWidthHStack.h"

#include <QEvent>
#include <QStyle>
#include <QtMath>

namespace zq {

EqualWidthHStack::EqualWidthHStack(const std::vector<QWidget*>& children, double spacing)
    : children_(children), spacing_(spacing) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    for (QWidget* child : children_)
        child->setParent(this);
}

QSize EqualWidthHStack::largestSize() const {
    QSize largest(0, 0);
    for (const QWidget* child : children_)
        largest = largest.expandedTo(child->sizeHint());
    return largest;
}

QSize EqualWidthHStack::sizeHint() const {
    const QSize slot = largestSize();
    const auto count = static_cast<double>(children_.size());
    // Rounded up so that the last child is not clipped: two children 80 wide at a spacing of 9.5
    // need 169.5 and get 170. Without children the formula would go negative, hence the 0.
    return {children_.empty() ? 0 : qCeil(slot.width() * count + spacing_ * (count - 1)), slot.height()};
}

bool EqualWidthHStack::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize) {
        const QSize slot = largestSize();
        double x = 0;
        for (QWidget* child : children_) {
            // The position is summed unrounded and rounded for each child, so errors don't add up:
            // 0, 89.5 and 179 become 0, 90 and 179.
            const QRect room(QPoint(qRound(x), (height() - slot.height()) / 2), slot);
            // A child with a smaller maximum size keeps to it and is centred in its slot.
            child->setGeometry(
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, slot.boundedTo(child->maximumSize()), room));
            x += slot.width() + spacing_;
        }
    }
    return QWidget::event(event);
}

} // namespace zq
