#pragma once

#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/Controls/Keypad/NumericInputController.h"
#include "ZQApplication/Controls/Keypad/NumericInputDisplayViewModel.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

struct NumericInputDisplayHeightCalculator {
    /// At the text size that applies to `widget`.
    static int estimatedHeightForSingleLine(const QWidget& widget);
};

enum class InternalHoverEffect { none, highlight };

/// The plate at the top of a keypad: a value in a field, with a caption before it and a unit after it. It is one
/// accessible element, named by the caption or else the keypad's title.
class NumericInputDisplay : public View<>, public AccessibleElement {
public:
    struct Metrics {
        int valueFieldMinimumHeight;
        int verticalInset;
        int horizontalInset;
        int cornerRadius;
    };
    static constexpr Metrics vi{28, 5, 6, 6};

    struct Content {
        std::string value;
        std::string unit;
        std::string caption;
        bool isSelected = false;
        int trailingInset = vi.horizontalInset;
    };

    NumericInputDisplay();

    void setContent(const Content& content);
    /// Dragging the field steps the controller.
    void scrubs(const std::shared_ptr<NumericInputController>& controller);
    void onTap(std::function<void()> action);
    void withHoverEffect(InternalHoverEffect effect) {
        setAttribute(Qt::WA_Hover, effect != InternalHoverEffect::none);
    }

    QSize sizeHint() const override;
    QAccessible::Role accessibleRole() const override;
    std::string accessibleValue() const override { return value_.text(); }
    void addAccessibleState(QAccessible::State& state) const override { state.selected = isSelected_; }
    std::vector<AccessibleAction> accessibleActions() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect fieldRect() const;

    TextLine value_;
    TextLine unit_;
    TextLine caption_;
    bool isSelected_ = false;
    int trailingInset_ = vi.horizontalInset;
    std::optional<DragAndTapGesture> gesture_;
};

/// A display for each field of the model. With a `NumericDisplayMultifieldController`, a click selects a field.
class NumericInputDefaultDisplayFieldView : public View<> {
public:
    NumericInputDefaultDisplayFieldView(std::shared_ptr<NumericInputDisplayViewModel> model,
                                        std::shared_ptr<NumericInputController> controller);

protected:
    void refresh() override;

private:
    void addField();

    std::shared_ptr<NumericInputDisplayViewModel> model_;
    std::shared_ptr<NumericInputController> controller_;
    std::vector<NumericInputDisplay*> fields_;
};

} // namespace zq
