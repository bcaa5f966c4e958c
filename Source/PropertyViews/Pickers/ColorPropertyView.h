#pragma once

#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"
#include "ZQApplication/PropertyViews/Pickers/PickerRow.h"

namespace zq {

/// What the swatch shows: a mixed selection, the picker's colour, or, for the selected value 0, that none is set.
struct ColorPropertyViewModel {
    ColorPropertyViewModel() = default;
    ColorPropertyViewModel(const ParameterViewModel& parameter, const ColorPickerPopover& picker);

    Color color;
    Color borderColor;
    std::string accessibilityValue;

    bool operator==(const ColorPropertyViewModel&) const = default;
};

struct ColorPropertyOptions {
    std::shared_ptr<PopoverPresentationViewModel> popoverPresentationViewModel{};
    bool canResetColor = false;
};

/// A label and a swatch that opens the host's colour picker. The row itself sends no request.
class ColorPropertyView : public PickerRow {
public:
    /// A null picker stands for the dummy.
    ColorPropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                      std::shared_ptr<ParameterUpdateController> controller,
                      std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                      const std::string& accessibilityIdentifier, const ColorPropertyOptions& options = {});

    std::string accessibleValue() const override { return swatch_.accessibilityValue; }

protected:
    QWidget* makePickerView() override;
    Color pickerBackground() const override;
    void refreshControl() override;
    void paintWell(QPainter& painter, const QRect& well) const override;

private:
    std::shared_ptr<ParameterUpdateController> controller_;
    std::shared_ptr<ColorPickerPopover> picker_;
    bool canResetColor_;
    ColorPropertyViewModel swatch_;
};

} // namespace zq
