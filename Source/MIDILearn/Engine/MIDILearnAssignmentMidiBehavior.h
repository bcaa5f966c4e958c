#pragma once

#include "ZQApplication/Host/ControlSurface/CSAssignment.h"

namespace zq {

/// Presents an assignment's low-level settings as one choice: how its control sends values.
class MIDILearnAssignmentMidiBehavior {
public:
    enum class Behavior : Int {
        /// Settings that match nothing below.
        custom,
        /// Absolute values from a knob or fader.
        continuous,
        /// Steps from an encoder.
        relative,
        /// A button whose message carries a value.
        continuousToggle,
        /// A note.
        toggle,
        /// A message without a value.
        trigger,
    };

    Behavior behavior(const CSAssignment& assignment) const;
    /// `custom`, `toggle` and `trigger` follow from the message, so they write nothing.
    void apply(Behavior behavior, CSAssignment& assignment) const;

    static std::string menuLabel(Behavior behavior);
    static std::string shortLabel(Behavior behavior);
};

constexpr MIDILearnAssignmentMidiBehavior::Behavior lastCase(MIDILearnAssignmentMidiBehavior::Behavior) {
    return MIDILearnAssignmentMidiBehavior::Behavior::trigger;
}

} // namespace zq
