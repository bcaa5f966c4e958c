/*
 * Builds the More section: transposition, velocity, key and velocity limits, freeze mode and two
 * switches. The constructor hands the section a builder for the rows, and the mappings supply
 * their values and visibility.
 */
#include "ZQApplication/Inspectors/Track/Views/TrackInspectorMoreSectionView.h"

#include "ZQApplication/Inspectors/Track/TrackParameterID.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

namespace zq {

namespace {

// A range row joins two parameters, low and high, each with its own mapping and accessibility
// label.
std::vector<QWidget*> moreRows(const ParameterRows& row) {
    using enum TrackParameterID;
    // The note edit type fits the key mappings, which show notes and accept a number or a note
    // name. The velocity limits below leave the type at its default, as theirs take plain numbers.
    const LowHighOptions keys{.leftAccessibilityLabel = localized("Lower Key Limit"),
                              .rightAccessibilityLabel = localized("Upper Key Limit"),
                              .editType = NumericEditType::note};
    const LowHighOptions velocities{.leftAccessibilityLabel = localized("Lower Velocity Limit"),
                                    .rightAccessibilityLabel = localized("Upper Velocity Limit")};
    return {
        row.value(transpose, localized("Transpose"), "transpose", {.config = {.type = NumericEditType::integer}}),
        row.value(velocity, localized("Velocity Offset"), "velocityOffset"),
        row.range(keyLimitLow, keyLimitHigh, localized("Key Limit"), "keyLimitLow", "keyLimitHigh", keys),
        row.range(velLimitLow, velLimitHigh, localized("Velocity Limit"), "velLimitLow", "velLimitHigh", velocities),
        row.menu(freezeMode, localized("Freeze Mode"), "freezeMode"),
        row.toggle(noTranspose, localized("No Transpose"), "noTranspose"),
        row.toggle(noReset, localized("No Reset"), "noReset"),
    };
}

} // namespace

// The builder owns a copy of the rows, so it does not depend on the lifetime of the argument.
TrackInspectorMoreSectionView::TrackInspectorMoreSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                             const ParameterRows& rows)
    : CollapsibleSection(localized("More"), std::move(sectionViewModel), CollapsibleSectionType::otherSection,
                         localized("Expand More"), localized("Collapse More"), [rows] { return moreRows(rows); }) {
    inspectorSectionBackground(this);
}

} // namespace zq
