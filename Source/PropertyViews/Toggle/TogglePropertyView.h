#pragma once

#include "ZQApplication/PropertyViews/PressableRow.h"

class QVariantAnimation;

namespace zq {

class ParameterUpdateController;

enum class PropertyToggleStyle { regular, checklist };

struct TogglePropertyOptions {
    std::optional<std::string> subLabel{};
    PropertyToggleStyle propertyToggleStyle = PropertyToggleStyle::regular;
};

/// The row of an on/off parameter: a switch, or a checklist line that toggles as a whole. It never flips itself; it
/// sends a request and shows what the host answers. A mixed selection shows as off, with the mixed mark.
class TogglePropertyView : public PressableRow {
public:
    using PropertyToggleStyle = zq::PropertyToggleStyle;

    TogglePropertyView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                       std::shared_ptr<ParameterUpdateController> controller,
                       const std::string& accessibilityIdentifier, const TogglePropertyOptions& options = {});

    bool isOn() const;

    QAccessible::Role accessibleRole() const override { return QAccessible::CheckBox; }
    std::string accessibleValue() const override;
    void addAccessibleState(QAccessible::State& state) const override;
    std::vector<AccessibleAction> accessibleActions() override;

protected:
    void press() override;
    QRect hitRect() const override;
    void refreshControl() override;
    QSize controlSize() const override;
    QRect labelRect() const override;
    void paintControl(QPainter& painter, const QRect& rect) override;

private:
    bool isChecklist() const { return style_ == PropertyToggleStyle::checklist; }
    void moveKnob();

    std::shared_ptr<ParameterUpdateController> controller_;
    PropertyToggleStyle style_;
    QSize switchSize_{0, 0};
    int markWidth_ = 0;
    bool showsOn_ = false;
    bool showsMixed_ = false;
    bool awaitsAnswer_ = false;
    /// From 0, off, to 1.
    double knobPosition_ = 0;
    QVariantAnimation* slide_ = nullptr;
};

} // namespace zq
