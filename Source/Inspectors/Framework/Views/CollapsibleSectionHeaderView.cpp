/*
 * Draws the title and chevron that open and close a section, and reports the same state to
 * assistive technology. Clicks, keys and the accessible press action end in a write to the
 * section's isExpanded. The view observes that section, and refresh compares the flag with the
 * last one it announced before it updates the descriptions and repaints. Size hint, painting and
 * hit test share one geometry: a label rectangle with the outsets of shape around it.
 */
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionHeaderView.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/Theme.h"

#include <QKeyEvent>
#include <QPainter>

namespace zq {

namespace {

constexpr int chevronSpacing = 8;
// Must stay below the vertical outset of 10, or the line falls outside the widget: with a label at
// y 10 and 20 high it is drawn at 10 + 20 + 9 = 39, the last row of a widget 40 high.
constexpr int dividerOffset = 9;

} // namespace

QPainterPath HoverEffectShape::path(const QRectF& rect) const {
    QPainterPath outline;
    // The signs enlarge the rectangle: with the header's shape, a label of 108 by 20 at 13, 10
    // becomes 134 by 40 at 0, 0.
    outline.addRoundedRect(rect.adjusted(-xOutset, -yOutset, xOutset, yOutset), cornerRadius, cornerRadius);
    return outline;
}

void NoVisualFeedbackButtonStyle::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    makeBody(painter);
}

CollapsibleSectionHeaderView::CollapsibleSectionHeaderView(std::string title, std::shared_ptr<ParameterSection> section,
                                                           std::string expandAccessibiltyInput,
                                                           std::string collapseAccessibiltyInput)
    : title_(std::move(title)),
      section_(std::move(section)),
      expandAccessibiltyInput_(std::move(expandAccessibiltyInput)),
      collapseAccessibiltyInput_(std::move(collapseAccessibiltyInput)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint when the pointer enters or leaves, which the underMouse test in makeBody
    // relies on.
    setAttribute(Qt::WA_Hover);
    accessibilityLabel(*this, title_);
    zqAccessibilityIdentifier(*this, "header");
    // Covers the pointer and Space, which QAbstractButton turns into clicks; keyPressEvent handles
    // Return itself.
    connect(this, &QAbstractButton::clicked, this, [this] { toggle(); });
    observe(*section_);
}

QSize CollapsibleSectionHeaderView::sizeHint() const {
    // The chevron's width is reckoned as the line height. A text of 80 by 20 gives 80 + 8 + 20 =
    // 108 by 20, and the outsets on both sides make it 134 by 40.
    const QSizeF label(label_.width() + chevronSpacing + label_.height(), label_.height());
    return (label + 2 * QSizeF(shape.xOutset, shape.yOutset)).toSize();
}

std::string CollapsibleSectionHeaderView::accessibleValue() const {
    return section_->isExpanded() ? localized("Expanded") : localized("Collapsed");
}

void CollapsibleSectionHeaderView::addAccessibleState(QAccessible::State& state) const {
    state.expandable = true;
    state.expanded = section_->isExpanded();
    state.collapsed = !section_->isExpanded();
}

std::vector<AccessibleAction> CollapsibleSectionHeaderView::accessibleActions() {
    return {{QAccessibleActionInterface::pressAction(), [this] { toggle(); }}};
}

void CollapsibleSectionHeaderView::refresh() {
    if (label_.set(title_, qFont(Font::subheadline().weighted(QFont::DemiBold), *this), qColor(Color::primary()))) {
        updateGeometry();
        update();
    }
    // showsExpanded_ starts empty, which equals neither true nor false, so the first refresh
    // describes the section even when it is closed.
    if (const bool isExpanded = section_->isExpanded(); std::exchange(showsExpanded_, isExpanded) != isExpanded) {
        describe(isExpanded);
        update();
    }
}

void CollapsibleSectionHeaderView::describe(bool isExpanded) {
    accessibilityHint(*this, isExpanded ? localized("Activate to collapse") : localized("Activate to expand"));
    // The title stays valid as spoken input in both states.
    accessibilityInputLabels(*this, {isExpanded ? collapseAccessibiltyInput_ : expandAccessibiltyInput_, title_});
    zqIdentifierAdditionalParameters(*this, {{"isExpanded", isExpanded ? "true" : "false"}});
    QAccessible::State changed;
    // In a state change event the set bits name what changed, not the new values, so both are set
    // whichever way the section went.
    changed.expanded = changed.collapsed = true;
    accessibleStateDidChange(*this, changed);
    accessibleValueDidChange(*this);
}

void CollapsibleSectionHeaderView::makeBody(QPainter& painter) {
    const QRect label = labelRect();
    const bool isExpanded = section_->isExpanded();
    if (!isExpanded)
        painter.fillRect(label.x(), label.y() + label.height() + dividerOffset, label.width(), 1,
                         qColor(Color::separator()));
    // Painted before the text and chevron so that it lies behind them.
    if (underMouse()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.path(label), qColor(Color::secondarySystemFillColor().opacity(0.5)));
    }
    const int side = scaled(Font::footnote().size, *this);
    // The text's rectangle stops 8 short of the chevron, which is aligned to the right edge.
    label_.draw(painter, label.adjusted(0, 0, -side - chevronSpacing, 0));
    drawGlyph(painter, isExpanded ? "chevron-down" : "chevron-right",
              QRect(label.x() + label.width() - side, label.y(), side, label.height()), Color::secondary());
    drawFocusRing(painter, *this, rect(), shape.cornerRadius);
}

// As labelRect is inset by the same outsets, this is the whole widget except for its rounded
// corners, matching the area that lights up.
bool CollapsibleSectionHeaderView::hitButton(const QPoint& position) const {
    return shape.path(labelRect()).contains(position);
}

void CollapsibleSectionHeaderView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return toggle();
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The arrows set a fixed state and do not toggle: Left on a closed section changes
        // nothing.
        return section_->isExpanded.setIfChanged(event->key() == Qt::Key_Right);
    default:
        // Space has to reach the base class, which makes a click of it.
        QAbstractButton::keyPressEvent(event);
    }
}

QRect CollapsibleSectionHeaderView::labelRect() const {
    // Undoes the margins added by sizeHint: a widget of 134 by 40 gives back a label of 108 by 20
    // at 13, 10.
    return QRectF(rect()).adjusted(shape.xOutset, shape.yOutset, -shape.xOutset, -shape.yOutset).toRect();
}

} // namespace zq
