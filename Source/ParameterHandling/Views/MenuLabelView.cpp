/*
 * Shows the selected item of a menu while it is closed, as text or as the mixed mark, and paints
 * the chevron that goes beside it. `refresh()` copies text, font, colour and alignment from the
 * view model and the environment into `label_`, from which the size hint and the painting work.
 * `accessibleValue()` asks the view model directly instead.
 */
#include "ZQApplication/ParameterHandling/Views/MenuLabelView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/ParameterHandling/Views/ParameterEnvironment.h"
#include "ZQApplication/Platform/Views/Glyph.h"

#include <QPainter>

namespace zq {

namespace {
constexpr int chevronSide = 12;
/// The chevron sits closer to its label than neighbours usually do.
constexpr int chevronGap = 4;
} // namespace

MenuLabelView::MenuLabelView(std::shared_ptr<ParameterViewModel> parameter) : parameter_(std::move(parameter)) {
    // The label may be squeezed below its size hint but does not grow past it, and its height is
    // fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    observe(*parameter_);
}

std::string MenuLabelView::accessibleValue() const {
    if (parameter_->hasMixedValue())
        return MixedValueView::accessibilityText();
    // An item without a spoken text of its own falls back to its label in the menu; the closed menu shows its
    // label for display instead, and is spoken as it is shown.
    const MenuItemLabels item = parameter_->labelsOfSelectedMenuItem();
    return item.accessibilityValue == item.label ? item.labelWhenSelected : item.accessibilityValue;
}

void MenuLabelView::refresh() {
    const bool isMixed = parameter_->hasMixedValue();
    const std::string text = isMixed ? std::string() : parameter_->labelsOfSelectedMenuItem().labelWhenSelected;
    // A `labelStyle()` from a subclass wins over both value colours, so such a label looks the
    // same whether or not the parameter is enabled.
    const Color color =
        labelStyle().value_or(parameter_->isEnabled() ? environment(*this, parameterValueColor)
                                                      : environment(*this, parameterValueColorInactive));
    const Qt::Alignment alignment = environment(*this, parameterTextValueAlignment);

    // This has to come before `set()`, which replaces the old text. The exchange stands first in
    // the `||`, so the new flag is stored however the texts compare.
    const bool valueChanged = std::exchange(label_.isMixed, isMixed) != isMixed || text != label_.text.text();
    const bool looksDifferent = label_.text.set(text, qFont(environment(*this, parameterFont), *this), qColor(color));
    // Again the exchange comes first, since a short-circuit would skip storing the new alignment.
    if (std::exchange(label_.alignment, alignment) != alignment || looksDifferent || valueChanged)
        contentDidChange();
    if (valueChanged)
        accessibleValueDidChange(*this);
}

void MenuLabelView::contentDidChange() {
    update();
    // A property row places its control itself, and is spared the layout request.
    if (parentWidget() && parentWidget()->layout())
        updateGeometry();
}

QSize MenuLabelView::sizeHint() const {
    ensurePolished();
    return {label_.isMixed ? MixedValueView::side(*this) : label_.text.width(), label_.text.height()};
}

QSize MenuLabelView::minimumSizeHint() const {
    // A label 120 wide may shrink to 40, while one 25 wide keeps its 25.
    return sizeHint().boundedTo({40, QWIDGETSIZE_MAX});
}

void MenuLabelView::paintLabel(QPainter& painter, const QRect& rect) const {
    if (label_.isMixed)
        MixedValueView::draw(painter, *this, rect, label_.alignment);
    else
        label_.text.draw(painter, rect, label_.alignment);
}

void MenuLabelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLabel(painter, rect());
}

int MenuChevron::advance(const QWidget& widget) {
    return chevronGap + scaled(chevronSide, widget);
}

void MenuChevron::draw(QPainter& painter, const QWidget& widget, const QRect& rect) {
    const int side = scaled(chevronSide, widget);
    // `QRect::right()` is the last column inside, hence the 1: in a rect from 0 that is 100 wide,
    // a side of 12 starts at 99 + 1 - 12 = 88.
    drawGlyph(painter, "up-down-chevron",
              QRect(rect.right() + 1 - side, rect.y() + (rect.height() - side) / 2, side, side),
              Color::hostNamed("MenuChevronColor").opacity(widget.isEnabled() ? 1 : disabledOpacity));
}

QSize MenuChevron::sizeHint() const {
    return {scaled(chevronSide, *this), scaled(chevronSide, *this)};
}

void MenuChevron::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, *this, rect());
}

} // namespace zq
