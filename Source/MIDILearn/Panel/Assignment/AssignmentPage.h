#pragma once

#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentRows.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class MIDILearnValueEditingViewProvider;

/// A page that edits an assignment: a scrolling form in the panel's style.
class AssignmentPage : public View<>, public AccessibleElement {
public:
    QAccessible::Role accessibleRole() const override { return QAccessible::Grouping; }
    bool combinesChildren() const override { return false; }

protected:
    AssignmentPage(AssignmentRows rows, const std::string& identifier);

    /// Call it once.
    void setSections(const std::vector<QWidget*>& sections, int topMargin = 2);
    /// Titles the page with that parameter's text.
    void followTitle(MIDILearnAssignmentParameterID id);

    const AssignmentRows row;
};

} // namespace zq
