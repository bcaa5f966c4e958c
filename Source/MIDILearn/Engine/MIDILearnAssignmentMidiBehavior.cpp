/*
 * Sums up an assignment's raw settings as one way that its control sends values, and writes a
 * chosen way back as a matching set of settings. Reading is a chain of tests in which the first
 * match wins, so their order carries meaning. Writing covers absolute, relative and toggling
 * values, and leaves the assignment alone for the other choices.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentMidiBehavior.h"

#include "ZQApplication/Platform/Bundle.h"

namespace zq {

using Behavior = MIDILearnAssignmentMidiBehavior::Behavior;

Behavior MIDILearnAssignmentMidiBehavior::behavior(const CSAssignment& assignment) const {
    // Status 0x90 is note-on for the first of the 16 MIDI channels. Note-on for the second is
    // 0x91, which the equality test below doesn't match.
    constexpr std::uint16_t noteOnFirstChannel = 0x90;
    const auto mode = assignment.valueMode();
    if (mode == AssignValueMode::exclusiveOr)
        return Behavior::custom;
    // Notes on other channels fall through and end up as buttons, which offer the same choices.
    if (assignment.midiStatus() == noteOnFirstChannel)
        return Behavior::toggle;
    // Comes before the tests of the mode, so a scaled assignment whose message has no low seven
    // bits is still a trigger.
    if (!assignment.valueChangeHasLo7())
        return Behavior::trigger;
    // A high part settles the matter whatever the mode: a relative assignment that has one reads
    // as continuous, not as relative.
    if (assignment.valueChangeHasHi7() || mode == AssignValueMode::scaled)
        return Behavior::continuous;
    // Depends on the order in which AssignValueMode declares its modes. Moving or inserting one
    // there changes what counts as custom here.
    if (mode > AssignValueMode::fixed)
        return Behavior::custom;
    // The mode alone isn't enough. With an unsigned format, a relative assignment falls through to
    // continuousToggle.
    if (mode == AssignValueMode::relative && assignment.valueFormat() != AssignValueFormat::unsignedValue)
        return Behavior::relative;
    return Behavior::continuousToggle;
}

void MIDILearnAssignmentMidiBehavior::apply(Behavior behavior, CSAssignment& assignment) const {
    switch (behavior) {
    case Behavior::continuousToggle:
        assignment.setValueMode(AssignValueMode::toggle);
        assignment.setMultiplyToMax(true);
        break;
    case Behavior::relative:
        assignment.setValueMode(AssignValueMode::relative);
        assignment.setMultiply(1);
        break;
    case Behavior::continuous:
        assignment.setValueMode(AssignValueMode::scaled);
        assignment.setMultiply(1);
        break;
    // Returns instead of breaking, so that the range and format below aren't overwritten for the
    // choices that write nothing.
    default:
        return;
    }
    assignment.setMinMIDIValue(0);
    assignment.setMaxMIDIValue(127);
    // behavior() recognises an encoder by its format as well as its mode, so the two have to be
    // written together. In seven-bit two's complement, 1 is a step up and 127 a step down.
    assignment.setValueFormat(behavior == Behavior::relative ? AssignValueFormat::twosComplement
                                                             : AssignValueFormat::unsignedValue);
}

std::string MIDILearnAssignmentMidiBehavior::menuLabel(Behavior behavior) {
    switch (behavior) {
    case Behavior::continuous:
        return localized("Absolute (Knob/Fader)", "Menu item: how a MIDI control sends its values");
    case Behavior::relative:
        return localized("Relative (Encoder Knob)", "Menu item: how a MIDI control sends its values");
    case Behavior::continuousToggle:
        return localized("Toggle (Button)", "Menu item: how a MIDI control sends its values");
    default:
        return shortLabel(behavior);
    }
}

std::string MIDILearnAssignmentMidiBehavior::shortLabel(Behavior behavior) {
    switch (behavior) {
    case Behavior::custom:
        break;
    case Behavior::continuous:
        return localized("Absolute", "How a MIDI control sends its values");
    case Behavior::relative:
        return localized("Relative", "How a MIDI control sends its values");
    case Behavior::continuousToggle:
    case Behavior::toggle:
        return localized("Toggle", "How a MIDI control sends its values");
    case Behavior::trigger:
        return localized("Trigger", "How a MIDI control sends its values");
    }
    return localized("Custom", "Assignment settings that match none of the offered behaviors");
}

} // namespace zq
