#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentMidiBehavior.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidDestination.h"

#include <vector>

namespace zq {

/// Presents an assignment's low-level settings as one choice: what an incoming value does to the parameter.
struct MIDILearnAssignmentOrvidBehavior {
    enum class Behavior : Int {
        custom,
        continuous,
        toggleMomentary,
        toggleOnPress,
        toggleOnRelease,
        increment,
        setValueOnPress,
        setValueOnRelease,
        setValue,
        toggle,
        trigger,
    };
    using MidiBehavior = MIDILearnAssignmentMidiBehavior::Behavior;
    using DestinationBehavior = MIDILearnAssignmentOrvidDestination::Behavior;

    /// What the user may choose, in menu order. A list of `custom` alone means that there is no choice.
    std::vector<Behavior> behaviors(MidiBehavior midiBehavior, DestinationBehavior destinationBehavior) const;
    Behavior behavior(const CSAssignment& assignment, MidiBehavior midiBehavior,
                      DestinationBehavior destinationBehavior) const;
    /// `custom`, `continuous` and `trigger` write nothing.
    void apply(Behavior behavior, CSAssignment& assignment, DestinationBehavior destinationBehavior) const;
};

std::string label(MIDILearnAssignmentOrvidBehavior::Behavior behavior);

constexpr MIDILearnAssignmentOrvidBehavior::Behavior lastCase(MIDILearnAssignmentOrvidBehavior::Behavior) {
    return MIDILearnAssignmentOrvidBehavior::Behavior::trigger;
}

} // namespace zq
