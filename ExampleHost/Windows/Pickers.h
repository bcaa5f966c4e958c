#pragma once

#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"

#include <QIcon>

#include <map>
#include <string>

// This host's pickers. Both send an index into the tables of `Palette.h` as a number. Give each row its own.

namespace zq::example {

class ColorPicker final : public ColorPickerPopover {
public:
    void setupWith(std::shared_ptr<ParameterViewModel> parameter,
                   std::shared_ptr<ParameterUpdateController> controller) override;
    Color color() const override;
    std::string accessibilityName() const override;
    QWidget* colorPickerView(bool canResetColor) override;

private:
    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
};

class IconPicker final : public IconPickerPopover {
public:
    void setupWith(std::shared_ptr<ParameterViewModel> parameter,
                   std::shared_ptr<ParameterUpdateController> controller) override;
    QIcon icon() const override;
    std::string accessibilityName() const override;
    QWidget* iconPickerView() override;

private:
    std::shared_ptr<ParameterViewModel> parameter_;
    std::shared_ptr<ParameterUpdateController> controller_;
    /// Each icon once, by what it was drawn from: the row repaints whenever it is given another icon, and Qt caches
    /// the sizes of each icon that it is given.
    mutable std::map<std::string, QIcon> icons_;
};

} // namespace zq::example
