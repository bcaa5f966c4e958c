#pragma once

#include "ZQApplication/Controls/Keypad/NumericInputPopover.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/TextLine.h"
#include "ZQApplication/Platform/Views/View.h"
#include "ZQApplication/PropertyViews/Clock/ClockPropertyOptions.h"

namespace zq {

class ClockSegmentsView;
class ParameterUpdateController;

/// The plate of a clock row. It holds "Project Start", or "∞", which is dragged by bars, or else the fields.
class SegmentedClockValues : public View<>, public AccessibleElement {
public:
    SegmentedClockValues(const std::string& label, std::shared_ptr<ParameterViewModel> parameter,
                         std::shared_ptr<ParameterUpdateController> controller, ClockPropertyOptions options);

    /// The numbers of the fields shown, with blanks between them.
    std::string segmentNumbersText() const;
    /// What the single-line row speaks: whatever stands in for the fields ("Project Start" or "∞"), the mixed text
    /// while the selection is mixed (also in mid-drag, when the fields show the change), else their numbers.
    std::string spokenValue() const;

    /// Notes the first field that was clicked. Nothing opens: a clock has no keypad.
    void requestPopupNumericInput(Int index);
    const std::optional<PopupNumericInput>& popupNumericInput() const { return popupNumericInput_; }

    QSize sizeHint() const override;

    QAccessible::Role accessibleRole() const override;
    std::string accessibleValue() const override { return projectStart_.text(); }
    bool combinesChildren() const override { return false; }

protected:
    void refresh() override;
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    class InfinityLabel;

    void arrange();
    void showLayer(QWidget* layer);

    std::shared_ptr<ParameterViewModel> parameter_;
    ClockPropertyOptions options_;
    std::optional<PopupNumericInput> popupNumericInput_;
    ClockSegmentsView* segments_;
    InfinityLabel* infinity_ = nullptr;
    /// Empty unless it is shown.
    TextLine projectStart_;
};

} // namespace zq
