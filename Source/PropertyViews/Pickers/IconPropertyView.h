#pragma once

#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"
#include "ZQApplication/PropertyViews/Pickers/PickerRow.h"

#include <QIcon>

namespace zq {

/// A label and an icon that opens the host's icon picker. What it shows comes from the picker alone, and the row
/// itself sends no request.
class IconPropertyView : public PickerRow {
public:
    /// A null picker stands for the dummy.
    IconPropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                     std::shared_ptr<ParameterUpdateController> controller,
                     std::shared_ptr<IconPickerPopover> iconPickerPopover, const std::string& accessibilityIdentifier,
                     std::shared_ptr<PopoverPresentationViewModel> popoverPresentationViewModel = {});

    std::string accessibleValue() const override { return iconName_; }

protected:
    QWidget* makePickerView() override;
    Color pickerBackground() const override { return Color::hostNamed("PopoverCell"); }
    void refreshControl() override;
    void paintWell(QPainter& painter, const QRect& well) const override;

private:
    std::shared_ptr<ParameterUpdateController> controller_;
    std::shared_ptr<IconPickerPopover> picker_;
    QIcon icon_;
    std::string iconName_;
};

} // namespace zq
