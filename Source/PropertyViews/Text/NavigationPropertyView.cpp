/*
 * Draws a header and a sub-header as a row that pushes a new page when pressed. The alignment
 * decides where the sub-header goes: refreshLabel() puts it below the header when vertical,
 * refreshControl() into trailingText_ when horizontal. canPress() governs the focus policy, the
 * chevron and the accessible role together, so these agree on whether the row leads anywhere.
 */
#include "ZQApplication/PropertyViews/Text/NavigationPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Views/FocusRing.h"
#include "ZQApplication/Platform/Views/Glyph.h"
#include "ZQApplication/Platform/Views/NavigationStack.h"

#include <QPainter>

namespace zq {

NavigationPropertyView::NavigationPropertyView(const std::shared_ptr<ParameterViewModel>& header,
                                               std::shared_ptr<ParameterViewModel> subHeader, Content content,
                                               Alignment alignment)
    : PressableRow(header->stringValue(), header, {}),
      subHeader_(std::move(subHeader)),
      content_(std::move(content)),
      alignment_(alignment) {
    observe(*subHeader_);
    drawFocusRingOutside(*this, cornerRadius);
}

// Fixed texts are wrapped in view models, so both constructors share one path.
NavigationPropertyView::NavigationPropertyView(const std::string& headerText, const std::string& subHeaderText,
                                               Content content, Alignment alignment)
    : NavigationPropertyView(std::make_shared<NullParameterViewModel>(headerText),
                             std::make_shared<NullParameterViewModel>(subHeaderText), std::move(content), alignment) {}

QAccessible::Role NavigationPropertyView::accessibleRole() const {
    return canPress() ? QAccessible::Button : QAccessible::StaticText;
}

std::string NavigationPropertyView::accessibleValue() const {
    return subHeader_->stringValue();
}

bool NavigationPropertyView::isRowVisible() const {
    return parameter()->isVisible() && subHeader_->isVisible();
}

bool NavigationPropertyView::canPress() const {
    return parameter()->isEnabled() && subHeader_->isEnabled();
}

void NavigationPropertyView::press() {
    // Outside a navigation stack nothing is built. The copy of content_ keeps the function alive
    // while it runs, even if it brings about the end of this row.
    if (NavigationStack* stack = NavigationStack::enclosing(*this))
        stack->push(Content(content_)());
}

void NavigationPropertyView::refreshLabel() {
    setLabel(parameter()->stringValue());
    if (alignment_ == Alignment::vertical) {
        const std::string text = subHeader_->stringValue();
        // An empty text becomes no sub-label at all, not an empty one.
        setSubLabel(text.empty() ? std::nullopt : std::optional(text));
    }
}

void NavigationPropertyView::refreshControl() {
    setFocusPolicy(canPress() ? Qt::StrongFocus : Qt::NoFocus);
    chevronWidth_ = canPress() ? scaled(16, *this) : 0;
    if (alignment_ == Alignment::horizontal &&
        trailingText_.set(subHeader_->stringValue(), rowFont(), qColor(environment(*this, parameterSubLabelColor))))
        updateControl();
}

QSize NavigationPropertyView::controlSize() const {
    return {trailingText_.width() + chevronWidth_, std::max(trailingText_.height(), chevronWidth_)};
}

QSize NavigationPropertyView::minimumSizeHint() const {
    // Caps the minimum width but leaves the height alone. With a scale of 1, a minimum of 240 by
    // 44 becomes 100 by 44.
    return PressableRow::minimumSizeHint().boundedTo({scaled(100, *this), QWIDGETSIZE_MAX});
}

QRect NavigationPropertyView::controlRect() const {
    QRect rect = PressableRow::controlRect();
    // Keeps the trailing text clear of the label, though the label can claim no more than half the
    // row. In a row 300 wide with a label of 200 and a spacing of 8, the left edge is at least
    // min(208, 150) = 150.
    rect.setLeft(std::max(rect.left(), std::min(labelSize().width() + spacing, width() / 2)));
    return rect;
}

void NavigationPropertyView::paintControl(QPainter& painter, const QRect& rect) {
    // The pressed background spans the whole row but its top pixel line, not just the control's
    // rectangle, and is filled before the text.
    const QRect line = this->rect().adjusted(0, 1, 0, 0);
    if (isDown())
        fillRoundedRect(painter, line, cornerRadius, Color::secondarySystemFillColor());
    trailingText_.draw(painter, rect.adjusted(0, 0, -chevronWidth_, 0), Qt::AlignRight);
    // The added 1 centres the glyph below that top line: with a height of 44 and a side of 11, it
    // starts at (44 - 11 + 1) / 2 = 17.
    if (const int side = scaled(11, *this); canPress())
        drawGlyph(painter, "chevron-right", QRect(width() - side, (height() - side + 1) / 2, side, side),
                  Color::secondary());
}

} // namespace zq
