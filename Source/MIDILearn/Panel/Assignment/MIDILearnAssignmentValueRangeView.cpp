/*
 * Builds the rows for the two ends of an assignment's range. Two parameters decide their shape:
 * paramValuesUnavailable and hasDiscreteValues. They are read together as a pair, and that pair is
 * turned into number boxes, menus or plain "Unavailable" rows. SwappedContent holds the result and
 * observes both parameters, so the rows can change while the page is open.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnAssignmentValueRangeView.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"
#include "ZQApplication/Platform/Views/Theme.h"

namespace zq {

namespace {

using enum MIDILearnAssignmentParameterID;

// Stands on a NullParameterViewModel, so there is no real parameter behind the row and its text
// comes from refreshControl alone.
class RangeUnavailaleView final : public PropertyRow {
public:
    explicit RangeUnavailaleView(const std::string& label)
        : PropertyRow(label, std::make_shared<NullParameterViewModel>(label), {}) {}

    QAccessible::Role accessibleRole() const override { return QAccessible::StaticText; }
    std::string accessibleValue() const override { return text_.text(); }

private:
    // Font and colour are looked up at each refresh and not kept from construction. The control is
    // updated only if the text line reports a change.
    void refreshControl() override {
        if (text_.set(localized("Unavailable"), rowFont(), qColor(Color::tertiaryText())))
            updateControl();
    }
    QSize controlSize() const override { return text_.size(); }
    void paintControl(QPainter& painter, const QRect& rect) override { text_.draw(painter, rect, Qt::AlignRight); }

    TextLine text_;
};

QWidget* rangeBoxes(const AssignmentRows& row) {
    // Typed values are in the parameter's own units, which only the host can read.
    const auto sendText = [&](AssignmentRows::ID id) {
        // The inner function is kept by the boxes after this call ends, so it copies the
        // controller and the id and does not refer to the row.
        return [controller = row.controller, id](const std::string& text) {
            controller->setParameter(StringParameterChangeRequest{id, text});
        };
    };
    return row.range(paramMin, paramMax, localized("Range"), "low value", "high value",
                     {.updateLowValueFromString = sendText(paramMinValueString),
                      .updateHighValueFromString = sendText(paramMaxValueString),
                      .boxWidth = BoxSize::regular});
}

// The unavailable form keeps the layout of the form it replaces: a discrete parameter shows two
// rows, Range Min and Range Max, and any other shows a single Range row.
QWidget* rangeRows(const AssignmentRows& row, bool isUnavailable, bool isDiscrete) {
    if (!isDiscrete)
        return isUnavailable ? new RangeUnavailaleView(localized("Range")) : rangeBoxes(row);
    const std::string minLabel = localized("Range Min");
    const std::string maxLabel = localized("Range Max");
    if (isUnavailable)
        return new RowGroup({new RangeUnavailaleView(minLabel), new RangeUnavailaleView(maxLabel)});
    return new MIDILearnAssignmentDiscreteValues(row, minLabel, maxLabel, "minimumValue", "maximumVlaue");
}

QWidget* changingRangeRows(const AssignmentRows& row) {
    using Kind = std::pair<bool, bool>;
    // Both functions are kept by the widget, so they capture the row by value.
    auto* rows = new SwappedContent<Kind>(
        [row] { return Kind(row.boolValue(paramValuesUnavailable), row.boolValue(hasDiscreteValues)); },
        [row](const Kind& kind) { return rangeRows(row, kind.first, kind.second); });
    // Each flag in the pair needs its own observation, or a change in that flag alone would go
    // unnoticed.
    rows->observe(*row.parameter(paramValuesUnavailable));
    rows->observe(*row.parameter(hasDiscreteValues));
    return rows;
}

} // namespace

// Without the header the section can follow one that already has it, as in the increment editor.
MIDILearnAssignmentValueRangeView::MIDILearnAssignmentValueRangeView(const AssignmentRows& row, bool showHeader,
                                                                     QWidget* footer)
    : AssignmentSection({changingRangeRows(row)},
                        {.header = showHeader ? orvidProHeader() : nullptr, .footer = footer}) {}

MIDILearnAssignmentDiscreteValues::MIDILearnAssignmentDiscreteValues(const AssignmentRows& row,
                                                                     const std::string& minLabel,
                                                                     const std::string& maxLabel,
                                                                     const std::string& minAccessibilityIdentifier,
                                                                     const std::string& maxAccessibilityIdentifier)
    : RowGroup({row.menu(paramMinDiscreteValue, minLabel, minAccessibilityIdentifier, false),
                row.menu(paramMaxDiscreteValue, maxLabel, maxAccessibilityIdentifier, false)}) {}

} // namespace zq
