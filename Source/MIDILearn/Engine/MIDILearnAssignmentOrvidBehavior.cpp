/*
 * Translates between an assignment's raw settings and one named effect on its parameter, given how
 * the control sends values and what kind of parameter it moves. One method lists the effects on
 * offer, one recognises the current effect and one writes a chosen effect. Recognition relies on
 * the exact ranges and multipliers that writing leaves behind, so the two have to change together.
 * Press and release are told apart purely by the range of MIDI values that the assignment answers
 * to.
 */
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"

#include "ZQApplication/Platform/Bundle.h"

namespace zq {
namespace {

using Behavior = MIDILearnAssignmentOrvidBehavior::Behavior;
using enum Behavior;
using Midi = MIDILearnAssignmentOrvidBehavior::MidiBehavior;
using Destination = MIDILearnAssignmentOrvidBehavior::DestinationBehavior;

/// The MIDI values that an assignment answers to. A button sends 0 when it is released.
struct MIDIRange {
    std::uint8_t min;
    std::uint8_t max;
};
constexpr MIDIRange everyValue{0, 127};
constexpr MIDIRange pressOnly{1, 127};
constexpr MIDIRange releaseOnly{0, 0};

// Any minimum above 0 counts, not just the 1 that pressOnly writes: a range of 64 to 127 also
// ignores the 0 of a release.
bool answersPressOnly(const CSAssignment& assignment) {
    return assignment.minMIDIValue() != 0 && assignment.maxMIDIValue() == 127;
}

bool answersReleaseOnly(const CSAssignment& assignment) {
    return assignment.minMIDIValue() == 0 && assignment.maxMIDIValue() == 0;
}

// Sets the five settings that every written effect has in common. Callers add what is special to
// theirs afterwards.
void write(CSAssignment& assignment, AssignValueMode mode, float multiply, MIDIRange range) {
    assignment.setValueMode(mode);
    assignment.setMultiply(multiply);
    assignment.setMinMIDIValue(range.min);
    assignment.setMaxMIDIValue(range.max);
    assignment.setValueFormat(AssignValueFormat::unsignedValue);
}

// The flag is what lets behavior() look at the range. Without it, the assignment would read as a
// plain toggle, and momentary, press and release couldn't be told apart.
void writeToggle(CSAssignment& assignment, MIDIRange range) {
    write(assignment, AssignValueMode::toggle, 1, range);
    assignment.setMultiplyToMax(true);
}

// The multiplier of 0 is part of the pattern: behavior() reports a fixed assignment with any other
// multiplier as custom.
void writeSetValue(CSAssignment& assignment, MIDIRange range) {
    write(assignment, AssignValueMode::fixed, 0, range);
    assignment.setParamMax(1);
}

} // namespace

// The control decides the list first, then the parameter trims it. A note on a continuous
// parameter gets all six button effects; on an on/off parameter it gets five, because increment is
// dropped.
std::vector<Behavior> MIDILearnAssignmentOrvidBehavior::behaviors(Midi midi, Destination destination) const {
    if (midi == Midi::custom)
        return {custom};
    // A trigger parameter leaves a single entry, so this returns before the longer lists are
    // built.
    if (destination == Destination::trigger)
        return {midi == Midi::toggle ? toggleOnPress : trigger};

    const bool isOnOff = destination == Destination::toggle;
    std::vector<Behavior> offered;
    if (midi == Midi::continuousToggle || midi == Midi::toggle)
        offered = {toggleMomentary, toggleOnPress, toggleOnRelease, increment, setValueOnPress, setValueOnRelease};
    else if (midi == Midi::trigger)
        offered = {setValue, toggle, increment};
    else
        offered = {midi == Midi::relative && isOnOff ? toggle : custom};
    // Does nothing when the list has no increment, as with the single-entry lists.
    if (isOnOff)
        std::erase(offered, increment);
    return offered;
}

Behavior MIDILearnAssignmentOrvidBehavior::behavior(const CSAssignment& assignment, Midi midi,
                                                    Destination destination) const {
    if (midi == Midi::custom)
        return custom;
    // A message without a value has no press and release to tell apart.
    const bool hasPress = midi != Midi::trigger;

    // The mode picks the family of effects, and the range then narrows it down. For toggle mode
    // with its flag set, 1 to 127 is on press, 0 to 0 on release, and another range such as 0 to
    // 127 is momentary.
    switch (assignment.valueMode()) {
    case AssignValueMode::toggle:
        if (!assignment.multiplyToMax())
            return toggle;
        if (answersPressOnly(assignment))
            return hasPress ? toggleOnPress : toggle;
        return answersReleaseOnly(assignment) ? toggleOnRelease : toggleMomentary;
    case AssignValueMode::scaled:
        if (destination == Destination::continuous)
            return continuous;
        return destination == Destination::toggle ? toggleMomentary : trigger;
    case AssignValueMode::relative:
        return increment;
    // Between two states, stepping with wrap-around amounts to toggling, so an on/off parameter
    // reports a toggle here and other parameters report an increment.
    case AssignValueMode::rotate:
        if (destination != Destination::toggle)
            return increment;
        return hasPress ? toggleOnPress : toggle;
    case AssignValueMode::fixed:
        if (assignment.multiply() != 0)
            return custom;
        if (answersPressOnly(assignment))
            return hasPress ? setValueOnPress : setValue;
        return answersReleaseOnly(assignment) ? setValueOnRelease : setValue;
    default:
        return custom;
    }
}

void MIDILearnAssignmentOrvidBehavior::apply(Behavior behavior, CSAssignment& assignment,
                                             Destination destination) const {
    switch (behavior) {
    case toggleMomentary:
        writeToggle(assignment, everyValue);
        break;
    case toggleOnPress:
    // Both effects write the same settings. behavior() tells them apart later by the control: a
    // message without a value reads back as toggle, others as toggleOnPress.
    case toggle:
        writeToggle(assignment, pressOnly);
        // An on/off parameter needs its full span from 0 to 1, so that the toggle reaches both
        // states even if the assignment was limited to a narrower range before.
        if (destination == Destination::toggle) {
            assignment.setParamMin(0);
            assignment.setParamMax(1);
        }
        break;
    case toggleOnRelease:
        writeToggle(assignment, releaseOnly);
        break;
    case increment: {
        // Wrap-around is held in the mode itself, so choosing increment again must keep rotate.
        // Any other earlier mode becomes relative.
        const bool wrapsAround = assignment.valueMode() == AssignValueMode::rotate;
        write(assignment, wrapsAround ? AssignValueMode::rotate : AssignValueMode::relative, 1, everyValue);
        break;
    }
    case setValueOnPress:
    // Shares its settings with setValueOnPress in the way that toggle does with toggleOnPress:
    // only the kind of message separates them on reading.
    case setValue:
        writeSetValue(assignment, pressOnly);
        break;
    case setValueOnRelease:
        writeSetValue(assignment, releaseOnly);
        break;
    case custom:
    case continuous:
    case trigger:
        break;
    }
}

std::string label(Behavior behavior) {
    switch (behavior) {
    case custom:
        break;
    case continuous:
        return "Continuous";
    case toggleMomentary:
        return localized("Toggle (Momentary)", "What a MIDI control does to its parameter");
    case toggleOnPress:
        return localized("Toggle on Press", "What a MIDI control does to its parameter");
    case toggleOnRelease:
        return localized("Toggle on Release", "What a MIDI control does to its parameter");
    case increment:
        return localized("Increment", "What a MIDI control does to its parameter");
    case setValueOnPress:
        return localized("Set Value on Press", "What a MIDI control does to its parameter");
    case setValueOnRelease:
        return localized("Set Value on Release", "What a MIDI control does to its parameter");
    case setValue:
        return localized("Set Value", "What a MIDI control does to its parameter");
    case toggle:
        return localized("Toggle", "What a MIDI control does to its parameter");
    case trigger:
        return localized("Trigger", "What a MIDI control does to its parameter");
    }
    return localized("Custom", "Assignment settings that match none of the offered behaviors");
}

} // namespace zq
