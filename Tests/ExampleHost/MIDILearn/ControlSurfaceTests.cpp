/*
 * Drives an example control surface with device messages and parameter touches and checks what the
 * mixer parameters read afterwards. A parameter is first paired with a control by learning, and
 * the resulting assignment is then configured through an adapter. Values sent to the surface go
 * through the assignment to the mixer, whose texts the tests compare. Key repeat depends on time,
 * which a test moves forward by hand through the queue.
 */
#include "ExampleHost/Adapters/MIDILearn/AssignmentAdapter.h"
#include "Support/ManualQueue.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"

#include <gmock/gmock.h>

namespace zq::example {
namespace {

using namespace std::chrono_literals;
using enum MixerParameterID;
using Midi = MIDILearnAssignmentMidiBehavior::Behavior;
using Orvid = MIDILearnAssignmentOrvidBehavior::Behavior;
using testing::ElementsAre;

constexpr DeviceControl knob{DeviceControl::Kind::controlChange, 74};
constexpr DeviceControl key{DeviceControl::Kind::note, 60};

struct ExampleControlSurface : testing::Test {
    // The touch supplies one half of a new assignment and the message the other. New assignments
    // go to the front of the list, so front() is the one just learned. Learning is stopped before
    // returning, so that values played later are not taken as input for another assignment.
    AssignmentAdapter learn(MixerParameterID parameter, DeviceControl control) {
        surface->assignments.learnNew();
        surface->touch(0, parameter);
        surface->receive({1, control, 1});
        surface->assignments.stopLearning();
        return {surface, surface->assignments.all().front().id};
    }

    std::string reading(MixerParameterID id, Int track = 0) const {
        const MixerParameter& parameter = *surface->mixer.parameter(track, id);
        return parameter.textAt(parameter.position);
    }

    /// What the parameter reads after each of the values.
    std::vector<std::string> play(MixerParameterID id, DeviceControl control, std::initializer_list<int> values) {
        std::vector<std::string> readings;
        for (const int value : values) {
            surface->receive({1, control, value});
            readings.push_back(reading(id));
        }
        return readings;
    }

    // Declared before the surface, so that it is in place when the surface is constructed.
    test::ManualQueue queue;
    std::shared_ptr<ControlSurface> surface = std::make_shared<ControlSurface>(std::make_shared<UndoHistory>());
};

TEST_F(ExampleControlSurface, LearnsEitherHalfFirstAndThenStartsTheNext) {
    AssignmentList& list = surface->assignments;
    surface->ignoresNotesWhileLearning = true;
    list.learnNew();
    // Notes are ignored while learning, so the key leaves the new assignment empty.
    surface->receive({1, key, 127});
    EXPECT_TRUE(list.all().front().isEmpty());

    surface->receive({1, knob, 1});
    // The first touch completes the assignment. Repeating the same parameter and the same control
    // afterwards must not start a second one.
    surface->touch(0, volume);
    surface->touch(0, volume);
    surface->receive({1, knob, 2});
    ASSERT_EQ(list.all().size(), 1u);
    EXPECT_TRUE(list.all().front().isComplete());

    // A different parameter starts the next assignment. That one has no control yet, so touching
    // mute replaces pan in it instead of adding a third.
    surface->touch(0, pan);
    surface->touch(0, mute);
    ASSERT_EQ(list.all().size(), 2u);
    EXPECT_EQ(*list.all().front().parameterID(), mute);

    // The older assignment is at the back. Learning its parameter again changes volume to cutoff
    // in place, and the list stays at two.
    list.learn(Uuid(list.all().back().id), LearningInput::orvidControl);
    surface->touch(0, cutoff);
    EXPECT_EQ(*list.all().back().parameterID(), cutoff);
    EXPECT_EQ(list.all().size(), 2u);
}

TEST_F(ExampleControlSurface, AbsoluteValuesAreScaledOntoTheRange) {
    auto assignment = learn(cutoff, knob);
    assignment.setParamMinValueString("80");
    assignment.setParamMaxValueString("20 %");
    // Text that is no number leaves the maximum at 20. The minimum may lie above the maximum,
    // which reverses the knob: 0 gives 80 and 127 gives 20.
    assignment.setParamMaxValueString("nonsense");
    EXPECT_THAT(play(cutoff, knob, {0, 127}), ElementsAre("80", "20"));

    learn(mute, knob);
    // An on/off parameter switches at the middle of the range from 0 to 127.
    EXPECT_THAT(play(mute, knob, {64, 63}), ElementsAre("On", "Off"));
}

TEST_F(ExampleControlSurface, AnEncoderStepsByItsFormatAndResolution) {
    auto assignment = learn(cutoff, knob);
    MIDILearnAssignmentMidiBehavior().apply(Midi::relative, assignment);
    assignment.setResolution(100);
    // Cutoff starts at 80, and at a resolution of 100 one step is 1. A value of 2 is two steps up;
    // 127 is one step down, as 127 - 128.
    EXPECT_THAT(play(cutoff, knob, {2, 127}), ElementsAre("82", "81"));
    assignment.setValueFormat(AssignValueFormat::onesComplement);
    // In ones' complement one step down is 126, as 126 - 127.
    EXPECT_THAT(play(cutoff, knob, {126}), ElementsAre("80"));
    assignment.setValueFormat(AssignValueFormat::signMagnitude);
    assignment.setUseLocalResolution(true);
    assignment.setResolution(10);
    // 65 is the sign bit 64 plus 1, so one step down; at a resolution of 10 that leads from 80 to
    // 70. Nine steps up would give 160 and stop at 100. The local resolution leaves the global one
    // at 100.
    EXPECT_THAT(play(cutoff, knob, {65, 9}), ElementsAre("70", "100"));
    EXPECT_EQ(surface->globalResolution, 100);
}

TEST_F(ExampleControlSurface, AButtonDoesWhatItsBehaviorSays) {
    auto assignment = learn(cutoff, key);
    const std::pair<Orvid, std::vector<std::string>> cases[] = {
        {Orvid::toggleMomentary, {"100", "0", "100", "0"}},  {Orvid::toggleOnPress, {"100", "100", "0", "0"}},
        {Orvid::toggleOnRelease, {"25", "100", "100", "0"}}, {Orvid::increment, {"26", "26", "27", "27"}},
        {Orvid::setValueOnPress, {"0", "0", "0", "0"}},      {Orvid::setValueOnRelease, {"25", "0", "0", "0"}},
    };
    for (const auto& [behavior, readings] : cases) {
        // Every case starts from 25, whatever the one before left behind. A first reading of 25
        // therefore means that the press did nothing and the behavior waits for the release.
        surface->mixer.move(0, cutoff, 0.25f);
        MIDILearnAssignmentOrvidBehavior().apply(behavior, assignment, {});
        EXPECT_EQ(play(cutoff, key, {127, 0, 127, 0}), readings) << label(behavior);
    }
}

TEST_F(ExampleControlSurface, AHeldButtonRepeatsAndWrapsAround) {
    auto assignment = learn(filterMode, key);
    MIDILearnAssignmentOrvidBehavior().apply(Orvid::increment, assignment, {});
    assignment.setValueMode(AssignValueMode::rotate);
    assignment.setHasKeyRepeat(true);
    EXPECT_THAT(play(filterMode, key, {127}), ElementsAre("Band Pass"));
    // Holding the key moves Band Pass on to Notch and then, by 560 ms, round to Low Pass. The
    // release comes before the last 450 ms, so a repeat that went on after it would move the final
    // reading.
    queue.advance(480ms);
    EXPECT_EQ(reading(filterMode), "Notch");
    queue.advance(80ms);
    surface->receive({1, key, 0});
    queue.advance(450ms);
    EXPECT_EQ(reading(filterMode), "Low Pass");
}

TEST_F(ExampleControlSurface, OnlyAPinnedAssignmentStaysWithItsTrack) {
    auto assignment = learn(cutoff, knob);
    // An assignment that is not pinned follows the focus: the knob sets track 1 to 0 and leaves
    // track 0 at 80.
    surface->mixer.focus(1);
    surface->receive({1, knob, 0});
    EXPECT_EQ(reading(cutoff, 0) + " " + reading(cutoff, 1), "80 0");

    surface->mixer.focus(2);
    EXPECT_TRUE(assignment.isOutOfReach());
    // The focus returns to track 0 before pinning. With track 2 in focus again, the knob still
    // reaches track 0, which is the track that play reads.
    surface->mixer.focus(0);
    assignment.setTrackTypePinnedToTrack();
    surface->mixer.focus(2);
    EXPECT_THAT(play(cutoff, knob, {127}), ElementsAre("100"));
}

} // namespace
} // namespace zq::example
