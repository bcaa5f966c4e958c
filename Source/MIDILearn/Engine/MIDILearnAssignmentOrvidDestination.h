#pragma once

#include "ZQApplication/Host/ControlSurface/CSAssignment.h"

namespace zq {

/// Tells what kind of parameter an assignment moves.
class MIDILearnAssignmentOrvidDestination {
public:
    enum class Behavior : Int { continuous, toggle, trigger };

    /// Whatever was last set; classifying an assignment leaves it alone.
    Behavior behavior() const { return behavior_; }
    void setBehavior(Behavior behavior) { behavior_ = behavior; }

    Behavior behavior(const CSAssignment& assignment) const;

private:
    Behavior behavior_ = Behavior::continuous;
};

std::string label(MIDILearnAssignmentOrvidDestination::Behavior behavior);

constexpr MIDILearnAssignmentOrvidDestination::Behavior lastCase(MIDILearnAssignmentOrvidDestination::Behavior) {
    return MIDILearnAssignmentOrvidDestination::Behavior::trigger;
}

} // namespace zq
