/*
 * Classifies an assignment by the kind of its parameter alone, and names the result for display.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidDestination.h"

#include "ZQApplication/Platform/Bundle.h"

namespace zq {

using Behavior = MIDILearnAssignmentOrvidDestination::Behavior;

Behavior MIDILearnAssignmentOrvidDestination::behavior(const CSAssignment& assignment) const {
    switch (assignment.parameterKind()) {
    case AssignParameterKind::onOff:
        return Behavior::toggle;
    case AssignParameterKind::trigger:
    case AssignParameterKind::keyCommand:
        return Behavior::trigger;
    // A kind without a case of its own counts as continuous, so a new kind that switches or fires
    // needs a case above.
    default:
        return Behavior::continuous;
    }
}

std::string label(Behavior behavior) {
    switch (behavior) {
    // Goes to the return after the switch, which also covers a value outside the enum.
    case Behavior::continuous:
        break;
    case Behavior::toggle:
        return localized("Toggle", "Kind of an assigned parameter");
    case Behavior::trigger:
        return localized("Trigger", "Kind of an assigned parameter");
    }
    return localized("Continuous", "Kind of an assigned parameter");
}

} // namespace zq
