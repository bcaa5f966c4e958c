/*
 * Shows a parameter's colour as a swatch and supplies the picker that opens from it. Each refresh
 * builds a new view model from the parameter and the picker, and only a difference from the stored
 * one leads to a repaint and an accessibility notice. When and how the popover opens is left to
 * PickerRow, which calls back for the picker's widget, its background and the painting.
 */
#include "ZQApplication/PropertyViews/Pickers/ColorPropertyView.h"

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/ParameterHandling/Views/MixedValueView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Popover.h"
#include "ZQApplication/Platform/Views/Theme.h"

namespace zq {

namespace {

/// The swatch.
struct ColorPropertyInnerView {
    static constexpr QSize size{77, 26};

    static void paint(QPainter& painter, const QRect& rect, const ColorPropertyViewModel& swatch) {
        fillRoundedRect(painter, rect, PropertyRow::cornerRadius, swatch.color);
        strokeRoundedRect(painter, rect, PropertyRow::cornerRadius, swatch.borderColor, 0.5);
    }
};

} // namespace

ColorPropertyViewModel::ColorPropertyViewModel(const ParameterViewModel& parameter, const ColorPickerPopover& picker) {
    // A mixed selection is settled before selectedValue() is looked at. The picker is asked only
    // in the second case, so it need not answer for a mixed or unset parameter.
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
    : PickerRow(std::move(label), std::move(parameter), accessibilityIdentifier, options.popoverPresentationViewModel,
                ColorPropertyInnerView::size),
      controller_(std::move(controller)),
      picker_(colorPickerPopover ? std::move(colorPickerPopover) : std::make_shared<ColorPickerPopoverDummy>()),
      canResetColor_(options.canResetColor) {
    // The constructor's argument has been moved from by now, hence this->parameter(). Setup cannot
    // wait for the popover, because a refresh may ask the picker for its colour before that.
    picker_->setupWith(this->parameter(), controller_);
}

QWidget* ColorPropertyView::makePickerView() {
    // Both locals are taken before the picker's code runs, so they stay valid even if that code
    // destroys the row.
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
    // Comes last because it may open the popover, and the picker's code that then runs may destroy
    // the row.
    PickerRow::refreshControl();
}

void ColorPropertyView::paintWell(QPainter& painter, const QRect& well) const {
    ColorPropertyInnerView::paint(painter, well, swatch_);
    if (parameter()->hasMixedValue())
        MixedValueView::draw(painter, *this, well);
}

} // namespace zq
