/*
 * Places a clock control beside its label in one line or below it in two. The single-line form
 * leaves the geometry to PropertyRow; the other stacks both parts at full width.
 */
#include "ZQApplication/PropertyViews/Clock/ClockPropertyView.h"

#include "ZQApplication/PropertyViews/Clock/SegmentedClockValues.h"

namespace zq {

namespace {
/// Above the label, between the two lines and below the plate.
constexpr int stackGap = 4;
} // namespace

ClockPropertyView::ClockPropertyView(const std::string& label, const std::shared_ptr<ParameterViewModel>& parameter,
                                     std::shared_ptr<ParameterUpdateController> controller,
                                     const std::string& accessibilityIdentifier, const ClockPropertyOptions& options)
    : PropertyRow(label, parameter, accessibilityIdentifier), singleLineLayout_(options.singleLineLayout) {
    setControl(new SegmentedClockValues(label, parameter, std::move(controller), options));
}

std::string ClockPropertyView::accessibleValue() const {
    // The cast relies on the constructor, which installs this type as the control. In two lines
    // the row reports no value of its own.
    return singleLineLayout_ ? static_cast<SegmentedClockValues*>(control())->spokenValue() : std::string();
}

int ClockPropertyView::contentHeight() const {
    // A label of 16 and a control of 20 give 48.
    return singleLineLayout_ ? PropertyRow::contentHeight()
                             : labelSize().height() + controlSize().height() + 3 * stackGap;
}

QRect ClockPropertyView::labelRect() const {
    return singleLineLayout_ ? PropertyRow::labelRect() : QRect(0, 2 * stackGap - 1, width(), labelSize().height());
}

QRect ClockPropertyView::controlRect() const {
    // QRect::bottom() is the last row inside, hence the 1: a label of height 16 covers 7 to 22 and
    // the control starts at 27.
    return singleLineLayout_ ? PropertyRow::controlRect()
                             : QRect(0, labelRect().bottom() + 1 + stackGap, width(), controlSize().height());
}

QSize ClockPropertyView::sizeHint() const {
    const QSize line = PropertyRow::sizeHint();
    return singleLineLayout_ ? line : QSize(std::max(labelSize().width(), controlSize().width()), line.height());
}

QSize ClockPropertyView::minimumSizeHint() const {
    const QSize line = PropertyRow::minimumSizeHint();
    // The label does not count here, so a narrow panel may leave it less width than its text.
    return singleLineLayout_ ? line : QSize(controlSize().width(), line.height());
}

} // namespace zq
