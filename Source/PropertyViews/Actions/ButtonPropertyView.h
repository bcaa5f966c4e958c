#pragma once

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"
#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/PropertyViews/PressableRow.h"

namespace zq {

class ParameterUpdateController;

struct ButtonPropertyOptions {
    Color color = Color::named("blue");
    /// Of the label, or of the button's text where there is no label.
    Qt::Alignment alignment = Qt::AlignLeft;
    /// Shown only without a label. The host's image wins over the library's.
    std::optional<std::string> imageName{};
    std::optional<std::string> systemImageName{};
    std::function<void()> preAction{};
    std::function<void()> postAction{};
};

/// The row of an action parameter: a borderless button titled with the parameter's text, beside a label or else
/// filling the row.
class ButtonPropertyView : public PressableRow {
public:
    ButtonPropertyView(const std::optional<std::string>& label, std::shared_ptr<ParameterViewModel> parameter,
                       std::shared_ptr<ParameterUpdateController> controller,
                       const std::string& accessibilityIdentifier, ButtonPropertyOptions options = {});

    /// For an action that has no view model.
    template <Enumeration ID>
    ButtonPropertyView(const std::optional<std::string>& label, const std::string& buttonLabel, ID parameterID,
                       std::shared_ptr<ParameterUpdateController> controller,
                       const std::string& accessibilityIdentifier, ButtonPropertyOptions options = {})
        : ButtonPropertyView(label, std::make_shared<ParameterViewModel>(rawValue(parameterID), buttonLabel),
                             std::move(controller), accessibilityIdentifier, std::move(options)) {}

    QRect controlRect() const override;

protected:
    void press() override;
    void refreshControl() override;
    QSize controlSize() const override;
    void paintControl(QPainter& painter, const QRect& rect) override;

private:
    std::shared_ptr<ParameterUpdateController> controller_;
    ButtonPropertyOptions options_;
    bool hasLabel_;
    std::optional<std::string> image_;
    TextLine title_;
};

} // namespace zq
