#pragma once

#include "ZQApplication/PropertyViews/Value/BoxedTextView.h"
#include "ZQApplication/PropertyViews/Value/DragAndTapOverlay.h"

namespace zq {

struct ValueOptions {
    /// Spoken in place of the label.
    std::optional<std::string> accessibilityLabel{};
    Qt::Alignment valueAlignment = Qt::AlignRight;
    BoxSize boxWidth = BoxSize::regular;
    /// Absent means `velocityDrag()`. A MIDI value has its own strategy, and always scrubs.
    std::shared_ptr<DragGestureUpdateStrategy> dragStrategy{};
    bool scrubbingEnabled = true;
    EditConfig config = defaultValueEditConfig;
    UpdateFromString updateAction{};
    /// Shown unless the parameter has a unit of its own.
    std::string unit{};
};

/// What a numeric parameter shows in a box and the overlay that edits it, for whichever widget paints that box.
class ScrubbableValue {
public:
    /// `area` is where `owner` paints the box; absent means all over.
    ScrubbableValue(QWidget& owner, std::string label, ParameterEdits edits, ValueOptions options,
                    std::function<QRect()> area = {});

    /// Follows the parameter, whose unit and kind of data may change too, and answers what the box is to show.
    BoxedTextContent refresh();

    DragAndTapOverlayViewModifier& overlay() const { return *overlay_; }

private:
    void makeOverlay(std::string label);

    QWidget& owner_;
    ParameterEdits edits_;
    ValueOptions options_;
    std::function<QRect()> area_;
    bool useMidiDragAndTapGestureRecognizer_ = false;
    DragAndTapOverlay overlay_;
};

/// The editable box of a numeric parameter as a widget of its own, for rows that hold more than a label and a box.
class ScrubbableValueBoxedTextView : public BoxedTextView {
public:
    ScrubbableValueBoxedTextView(std::string label, std::shared_ptr<ParameterViewModel> parameter,
                                 std::shared_ptr<ParameterUpdateController> controller, ValueOptions options = {});

    /// The title of its keypad.
    void setLabel(std::string label) { value_.overlay().label = std::move(label); }

    QAccessible::Role accessibleRole() const override { return QAccessible::SpinBox; }
    std::vector<AccessibleAction> accessibleActions() override { return value_.overlay().accessibleActions(); }

protected:
    bool isActive() const override { return value_.overlay().isActive(); }
    void refresh() override { setContent(value_.refresh()); }

private:
    ScrubbableValue value_;
};

/// Gives automation the "value" of a numeric parameter: its text, or "multipleValues".
void identifyValue(QWidget& widget, const ParameterViewModel& parameter);

} // namespace zq
