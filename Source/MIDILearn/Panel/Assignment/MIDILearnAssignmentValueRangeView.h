#pragma once

#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentRows.h"

namespace zq {

/// The lowest and highest value that an assignment covers: two boxes, two menus for a parameter with discrete values,
/// or "Unavailable" while the host cannot tell the values.
class MIDILearnAssignmentValueRangeView final : public AssignmentSection {
public:
    MIDILearnAssignmentValueRangeView(const AssignmentRows& row, bool showHeader, QWidget* footer);
};

/// A menu for each end of the range.
class MIDILearnAssignmentDiscreteValues final : public RowGroup {
public:
    MIDILearnAssignmentDiscreteValues(const AssignmentRows& row, const std::string& minLabel,
                                      const std::string& maxLabel, const std::string& minAccessibilityIdentifier,
                                      const std::string& maxAccessibilityIdentifier);
};

} // namespace zq
