#include "PropertyViews/Pickers/ColorPropertyView.h"

#include "ParameterHandling/ParameterViewModel.h"
#include "ParameterHandling/Views/MixedValueView.h"
#include "Platform/Bundle.h"
#include "Platform/Views/Environment.h"
#include "Platform/Views/Popover.h"
#include "Platform/Views/Theme.h"

#include <QPainter>

namespace zq {

namespace {
constexpr QSize swatchSize(77, 26);
constexpr QMargins ringRoom(3, 3, 3, 3);
} // namespace

ColorPropertyViewModel::ColorPropertyViewModel(const ParameterViewModel& parameter, const ColorPickerPopover& picker) {
    if (parameter.hasMixedValue()) {
        color = Color::hostNamed("BackgroundContent");
        borderColor = Color::tertiary();
        accessibilityValue = MixedValueView::accessibilityText();
    } else if (parameter.selectedValue() != 0) {
        color = borderColor = picker.color();
        accessibilityValue = picker.accessibilityName();
    } else {
        color = borderColor = Color::hostNamed("GlobalTracksMarker");
        accessibilityValue = localized("not set", "Label when no color is selected e.g. for a Marker");
    }
}

ColorPropertyView::ColorPropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                                     std::shared_ptr<ParameterUpdateController> controller,
                                     std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                                     const std::string& accessibilityIdentifier, const ColorPropertyOptions& options)
    : PickerRow(std::move(label), std::move(parameter), accessibilityIdentifier, options.popoverPresentationViewModel),
      controller_(std::move(controller)),
      picker_(colorPickerPopover ? std::move(colorPickerPopover) : std::make_shared<ColorPickerPopoverDummy>()),
      canResetColor_(options.canResetColor) {
    picker_->setupWith(this->parameter(), controller_);
}

QWidget* ColorPropertyView::makePickerView() {
    const auto picker = picker_;
    const bool canResetColor = canResetColor_;
    picker->setupWith(parameter(), controller_);
    return picker->colorPickerView(canResetColor);
}

Color ColorPropertyView::pickerBackground() const {
    return environment(*this, popoverBackground);
}

void ColorPropertyView::refreshControl() {
    if (const ColorPropertyViewModel swatch(*parameter(), *picker_); std::exchange(swatch_, swatch) != swatch) {
        updateControl();
        accessibleValueDidChange(*this);
    }
    PickerRow::refreshControl();
}

QSize ColorPropertyView::controlSize() const {
    return swatchSize.grownBy(ringRoom);
}

int ColorPropertyView::contentHeight() const {
    return std::max(labelSize().height(), swatchSize.height() + 1);
}

void ColorPropertyView::paintControl(QPainter& painter, const QRect& rect) {
    drawFocusRing(painter, *this, rect, cornerRadius + ringRoom.left());
    const QRect swatch = rect.marginsRemoved(ringRoom);
    painter.setOpacity(controlOpacity());
    fillRoundedRect(painter, swatch, cornerRadius, swatch_.color);
    strokeRoundedRect(painter, swatch, cornerRadius, swatch_.borderColor, 0.5);
    if (parameter()->hasMixedValue())
        MixedValueView::draw(painter, *this, swatch);
}

} // namespace zq
