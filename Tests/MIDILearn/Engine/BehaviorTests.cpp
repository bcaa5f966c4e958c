/*
 * Checks how stored assignment settings are read as a behavior, and what applying a behavior
 * writes back. Two constant objects do the work: one judges the MIDI side, the other the parameter
 * side, which also depends on the kind of control and destination. The state lives in a
 * FakeAssignment, so a test either fills its settings and reads a behavior, or applies a behavior
 * and inspects the settings.
 */
#include "MIDILearn/Engine/FakeAssignment.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using Midi = MIDILearnAssignmentMidiBehavior::Behavior;
using Destination = MIDILearnAssignmentOrvidDestination::Behavior;
using Orvid = MIDILearnAssignmentOrvidBehavior::Behavior;
using Mode = AssignValueMode;
using testing::ElementsAre;

const MIDILearnAssignmentMidiBehavior midi;
const MIDILearnAssignmentOrvidBehavior orvid;

TEST(ValueBehaviors, TheFirstMatchingRuleNamesTheControl) {
    // Each row names only what differs from the fake's defaults: status 0xB0, low seven bits only,
    // scaled mode. The order of the rules shows where several could match: status 0x90 alone does
    // not decide the result, since exclusiveOr turns it into custom.
    const std::pair<FakeAssignment::Settings, Midi> cases[] = {
        {{.midiStatus = 0x90, .valueMode = Mode::exclusiveOr}, Midi::custom},
        {{.midiStatus = 0x90, .valueChangeHasLo7 = false}, Midi::toggle},
        {{.midiStatus = 0x91}, Midi::continuous},
        {{.midiStatus = 0x91, .valueMode = Mode::toggle}, Midi::continuousToggle},
        {{.valueChangeHasLo7 = false, .valueChangeHasHi7 = true}, Midi::trigger},
        {{.valueChangeHasHi7 = true, .valueMode = Mode{7}}, Midi::continuous},
        {{.valueMode = Mode{7}}, Midi::custom},
        {{.valueMode = Mode::relative}, Midi::continuousToggle},
        {{.valueMode = Mode::relative, .valueFormat = AssignValueFormat::signMagnitude}, Midi::relative},
        {{.valueMode = Mode::rotate, .valueFormat = AssignValueFormat::signMagnitude}, Midi::continuousToggle},
    };
    for (const auto& one : cases) {
        FakeAssignment assignment;
        assignment.is = one.first;
        // The pointer difference prints the index of the failing row, starting at 0.
        EXPECT_EQ(midi.behavior(assignment), one.second) << &one - cases;
    }
}

TEST(ValueBehaviors, WhatIsOfferedDependsOnControlAndParameter) {
    using enum Orvid;
    // The first argument is the kind of control, the second the kind of parameter. ElementsAre
    // also fixes the order in which the choices are offered.
    EXPECT_THAT(orvid.behaviors(Midi::custom, Destination::trigger), ElementsAre(custom));
    EXPECT_THAT(orvid.behaviors(Midi::toggle, Destination::trigger), ElementsAre(toggleOnPress));
    EXPECT_THAT(orvid.behaviors(Midi::continuousToggle, Destination::trigger), ElementsAre(trigger));
    EXPECT_THAT(orvid.behaviors(Midi::toggle, Destination::toggle),
                ElementsAre(toggleMomentary, toggleOnPress, toggleOnRelease, setValueOnPress, setValueOnRelease));
    EXPECT_THAT(orvid.behaviors(Midi::trigger, Destination::continuous), ElementsAre(setValue, toggle, increment));
    EXPECT_THAT(orvid.behaviors(Midi::relative, Destination::toggle), ElementsAre(toggle));
    EXPECT_THAT(orvid.behaviors(Midi::relative, Destination::continuous), ElementsAre(custom));
    EXPECT_THAT(orvid.behaviors(Midi::continuous, Destination::toggle), ElementsAre(custom));
}

TEST(ValueBehaviors, EveryChoiceReadsBackAsItself) {
    // One assignment serves the whole test, so each choice is applied on top of what the previous
    // one left behind. A choice that forgets to write a setting it depends on would read back as
    // something else.
    FakeAssignment assignment;
    // Midi::toggle and Midi::trigger are not in this list: applying them writes nothing, as a
    // later test expects, so reading back would only show what was there before.
    for (const Midi choice : {Midi::relative, Midi::continuousToggle, Midi::continuous}) {
        midi.apply(choice, assignment);
        EXPECT_EQ(midi.behavior(assignment), choice);
    }
    for (const Midi control : {Midi::continuousToggle, Midi::toggle, Midi::trigger}) {
        for (const Destination destination : {Destination::continuous, Destination::toggle}) {
            // The kind of control is passed in rather than read from the assignment, so the fake
            // can keep its knob status while button behaviors are tried on it.
            for (const Orvid choice : orvid.behaviors(control, destination)) {
                orvid.apply(choice, assignment, destination);
                EXPECT_EQ(orvid.behavior(assignment, control, destination), choice) << label(choice);
            }
        }
    }
}

TEST(ValueBehaviors, SettingsMadeElsewhereAreRecognised) {
    // The same mode can mean different things. Scaled is a momentary toggle on a toggle parameter
    // but a trigger on a trigger parameter, and fixed counts as setValue only when multiply is 0;
    // with the default of 1 it is custom.
    const std::tuple<FakeAssignment::Settings, Destination, Orvid> cases[] = {
        {{.valueMode = Mode::direct}, Destination::continuous, Orvid::custom},
        {{.valueMode = Mode::toggle}, Destination::continuous, Orvid::toggle},
        {{.valueMode = Mode::scaled}, Destination::toggle, Orvid::toggleMomentary},
        {{.valueMode = Mode::scaled}, Destination::trigger, Orvid::trigger},
        {{.valueMode = Mode::rotate}, Destination::toggle, Orvid::toggleOnPress},
        {{.valueMode = Mode::fixed}, Destination::continuous, Orvid::custom},
        {{.valueMode = Mode::fixed, .multiply = 0}, Destination::continuous, Orvid::setValue},
    };
    for (const auto& [settings, destination, expected] : cases) {
        FakeAssignment assignment;
        assignment.is = settings;
        EXPECT_EQ(orvid.behavior(assignment, Midi::toggle, destination), expected) << label(expected);
    }
}

TEST(ValueBehaviors, AChoiceLeavesAloneWhatItDoesNotNeed) {
    FakeAssignment assignment;
    // These values differ from the defaults, so any reset to a default shows up in the comparison
    // below.
    assignment.is = {.valueMode = Mode::rotate, .multiply = 3, .paramMin = 0.25f, .paramMax = 0.5f};
    const auto before = assignment.is;
    for (const Midi choice : {Midi::custom, Midi::toggle, Midi::trigger})
        midi.apply(choice, assignment);
    for (const Orvid choice : {Orvid::custom, Orvid::continuous, Orvid::trigger})
        orvid.apply(choice, assignment, Destination::toggle);
    EXPECT_EQ(assignment.is, before);

    // Rotate already is a valid form of increment, so applying increment must not replace it with
    // another mode.
    orvid.apply(Orvid::increment, assignment, Destination::continuous);
    EXPECT_EQ(assignment.valueMode(), Mode::rotate);
    // On a continuous parameter the toggle keeps the user's range, here starting at 0.25. On a
    // toggle parameter the same choice widens the range to the full 0 to 1.
    orvid.apply(Orvid::toggleOnPress, assignment, Destination::continuous);
    EXPECT_EQ(assignment.paramMin(), 0.25f);
    orvid.apply(Orvid::toggleOnPress, assignment, Destination::toggle);
    EXPECT_EQ(std::pair(assignment.paramMin(), assignment.paramMax()), std::pair(0.f, 1.f));
}

} // namespace
} // namespace zq::test
