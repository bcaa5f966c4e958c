#pragma once

#include "ZQApplication/Platform/Color.h"

#include <memory>
#include <string>

class QIcon;
class QWidget;

// Colours and icons are the host's, and so are their pickers. A row hands the picker its parameter and controller; the
// picker sends the user's choice itself, and may close the popover with `window()->close()`.

namespace zq {

class ParameterUpdateController;
class ParameterViewModel;

class ColorPickerPopover {
public:
    virtual ~ColorPickerPopover() = default;

    /// Called when the row is built and again before its popover opens.
    virtual void setupWith(std::shared_ptr<ParameterViewModel> parameter,
                           std::shared_ptr<ParameterUpdateController> controller) = 0;
    /// Asked only while a colour is set.
    virtual Color color() const = 0;
    virtual std::string accessibilityName() const = 0;
    /// A new widget, which the popover takes over.
    virtual QWidget* colorPickerView(bool canResetColor) = 0;
};

class ColorPickerPopoverDummy final : public ColorPickerPopover {
public:
    void setupWith(std::shared_ptr<ParameterViewModel>, std::shared_ptr<ParameterUpdateController>) override {}
    Color color() const override { return Color::clear(); }
    std::string accessibilityName() const override { return {}; }
    QWidget* colorPickerView(bool canResetColor) override;
};

class IconPickerPopover {
public:
    virtual ~IconPickerPopover() = default;

    /// Called when the row is built and again before its popover opens.
    virtual void setupWith(std::shared_ptr<ParameterViewModel> parameter,
                           std::shared_ptr<ParameterUpdateController> controller) = 0;
    /// Drawn in its own colours.
    virtual QIcon icon() const = 0;
    virtual std::string accessibilityName() const = 0;
    /// A new widget, which the popover takes over.
    virtual QWidget* iconPickerView() = 0;
};

class IconPickerPopoverDummy final : public IconPickerPopover {
public:
    void setupWith(std::shared_ptr<ParameterViewModel>, std::shared_ptr<ParameterUpdateController>) override {}
    QIcon icon() const override;
    std::string accessibilityName() const override { return {}; }
    QWidget* iconPickerView() override;
};

} // namespace zq
