/*
 * Drives the cell inspector against an in-memory clip and checks what it shows, disables and
 * writes back. The parameter-set tests call the visibility strategies directly. The interactor
 * tests share a fixture with a WiredStore in front of the interactor: select() changes the clip
 * and refreshes, while set(), pick() and step() write through the interactor to the fakes. Host
 * changes reach the interactor in two steps, a notification that marks it stale and an update that
 * reads, and several tests depend on that order.
 */
#include "Support/ParameterRanges.h"
#include "Support/WiredStore.h"
#include "ZQApplication/Host/Cell/VantriClipPropertiesNullObject.h"
#include "ZQApplication/Host/Cell/VantriClipRelativePropertiesNullObject.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorInteractor.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorSectionVisibilityStrategy.h"
#include "ZQApplication/Inspectors/Cell/MultiClipManagerResources.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using enum CellParameterID;
using enum JxCellType;
using testing::ElementsAre;

// The sets are intersected. Parameter 4 belongs to audio and 5 to midi, so neither is offered for
// both together, while 6 is in both and stays. An empty selection and a type value without a set
// of its own give nothing.
TEST(CellParameterSets, ASelectionOffersWhatAllItsKindsHave) {
    // Captured by reference and asked on each call, so flipping it later changes the answer of the
    // same strategy.
    bool individualColors = true;
    const RegularCellParameterVisibilityCalculationStrategy strategy([&] { return individualColors; });
    const std::map<JxCellTypes, std::string> expected{
        {{}, ""},
        {{JxCellType{5}}, ""},
        {{audio}, "0-4 6-7 10-13 15-26 28 30"},
        {{midi}, "0-3 5-6 8-11 16-34"},
        {{brevin}, "0-3 5-6 8-11 16-23"},
        {{midi, pattern}, "0-3 5-6 8-11 16-23"},
        {{audio, midi}, "0-3 6 10-11 16-26 28 30"},
    };
    for (const auto& [types, ranges] : expected)
        EXPECT_EQ(rangesOf(strategy.visibleParameters(types)), ranges);

    individualColors = false;
    EXPECT_FALSE(strategy.visibleParameters({audio}).contains(color));
}

// Adding audio to midi takes 5-6, 8, 27, 29 and 31-34 out of the midi defaults.
TEST(CellParameterSets, AudioWinsInTheDefaults) {
    const CellDefaultValuesParameterVisibilityCalculationStrategy defaults;
    EXPECT_EQ(rangesOf(defaults.visibleParameters({audio, midi})), "3 16-19 23-26 28 30");
    EXPECT_EQ(rangesOf(defaults.visibleParameters({midi})), "3 5-6 8 16-19 23-34");
    EXPECT_EQ(rangesOf(defaults.visibleParameters({brevin})), "");
}

// Keeps written values through its base, and lets a test mark states as mixed or disabled by the
// host's raw number.
struct Clip : VantriClipPropertiesNullObject {
    std::set<Int> mixed;
    std::set<Int> disabled;
    // Runs inside the write, before the value is stored. It must stay callable, since setMuted
    // calls it unchecked and an empty std::function throws.
    std::function<void()> whileMuting = [] {};

    bool mixedStateForParamID(VantriClipParamID id) const override { return mixed.contains(rawValue(id)); }
    bool disabledStateForParamID(VantriClipParamID id) const override { return disabled.contains(rawValue(id)); }
    void setMuted(bool muted) override {
        whileMuting();
        VantriClipPropertiesNullObject::setMuted(muted);
    }
};

// Transposition is sent as a step and not as a new value, so the last step is kept here to be
// looked at.
struct Steps : VantriClipRelativePropertiesNullObject {
    std::int32_t transposition = 0;

    void setRelativeSemitoneTransposition(std::int32_t step) override { transposition = step; }
};

// Member order matters: the interactor is built from center, clip and steps, so they are declared
// above it.
struct CellInteractor : testing::Test {
    NotificationCenter center;
    std::shared_ptr<Clip> clip = std::make_shared<Clip>();
    std::shared_ptr<Steps> steps = std::make_shared<Steps>();
    std::shared_ptr<CellInspectorInteractor> interactor = makeInteractor();
    WiredStore<CellParameterID> cell{interactor};

    std::shared_ptr<CellInspectorInteractor> makeInteractor() {
        // The clamping test needs a quantize entry above INT16_MAX, hence the 65536.
        const CellInspectorMenuEnumerators menus{
            .cellRecordingMode = fixedMenu<JxCellRecordingMode_t>({{"Zero", 0}, {"One", 1}, {"Two", 2}}),
            .quantize = fixedMenu<Int>({{"Off", 0}, {"Too large", 65536}})};
        return std::make_shared<CellInspectorInteractor>(
            clip, steps, std::make_shared<ClockAndLengthConverterNullObject>(),
            std::make_shared<RegularCellInspectorInteractorStrategy>(clip),
            CellParameterVisibility(
                std::make_shared<RegularCellParameterVisibilityCalculationStrategy>([] { return true; })),
            menus, center);
    }

    // The clip changes first; without the refresh the store would go on showing the former
    // selection.
    void select(const JxCellTypes& types) {
        clip->setCellTypes(types);
        cell.refresh();
    }
};

// An update with no message before it reads nothing, and a message alone changes nothing shown. It
// takes both, after which needsUpdate() is false until something marks the interactor again.
TEST_F(CellInteractor, ReadsTheHostOnlyAfterAMessage) {
    clip->setCellTypes({audio, brevin});
    interactor->update();
    EXPECT_FALSE(interactor->hasAudioCell());

    center.post(VantriMultiClipManagerDidUpdateNotification);
    EXPECT_FALSE(cell[hasAudioCell].boolValue());
    interactor->update();
    EXPECT_TRUE(cell[hasAudioCell].boolValue() && cell[hasBrevinCell].boolValue());
    EXPECT_FALSE(cell[hasMIDICell].boolValue() || cell[hasPatternCell].boolValue() || interactor->needsUpdate());

    interactor->displayPreferencesDidChange();
    EXPECT_TRUE(interactor->needsUpdate());
}

// A host that reports a change from inside a write must not be read until the write is done.
TEST_F(CellInteractor, AnUpdateDuringAnEditWaitsForItsEnd) {
    select({midi});
    // Runs in the middle of the mute write. The clip already says audio, yet the interactor must
    // answer from its earlier read and stay marked, or the edit would mix old state with new.
    clip->whileMuting = [&] {
        clip->setCellTypes({audio});
        center.post(VantriMultiClipManagerDidUpdateNotification);
        interactor->update();
        EXPECT_FALSE(interactor->hasAudioCell());
        EXPECT_TRUE(interactor->needsUpdate());
    };
    // By the time set() returns, the postponed read has happened and the mute has still reached
    // the clip.
    cell.set(mute, true);
    EXPECT_TRUE(cell[hasAudioCell].boolValue() && clip->muted());
}

TEST_F(CellInteractor, StopsObservingWhenItIsGone) {
    const std::size_t before = Subscription::liveCount();
    // The result is discarded, so the interactor dies at the end of this statement. A subscription
    // left behind would let the post below call into a destroyed object.
    makeInteractor();
    EXPECT_EQ(Subscription::liveCount(), before);
    center.post(VantriMultiClipManagerDidUpdateNotification);
}

// Each row gives one host state number, the parameters it makes mixed and those it disables.
// Numbers and parameters are not one to one: 16 covers gain and velocity, and 36 only disables the
// name.
TEST_F(CellInteractor, AsksForEachStateByTheHostsNumber) {
    struct Row {
        Int state;
        std::set<CellParameterID> mixed;
        std::set<CellParameterID> disabled = {};
    };
    const std::vector<Row> rows{{0, {loop}},
                                {1, {ondraAndFollowTempo, followTempo}, {ondraAndFollowTempo}},
                                {2, {reverse}},
                                {3, {playMode}},
                                {5, {transpose}, {transpose}},
                                {6, {qStart}},
                                {7, {qLoopStart}},
                                {8, {playFrom}},
                                {9, {start}},
                                {10, {loopStart}, {loopStart}},
                                {12, {loopLength}, {loopLength}},
                                {14, {speed}, {speed}},
                                {15, {cellLength}},
                                {16, {gain, velocity}},
                                {17, {mute}},
                                {18, {quantize}, {quantize}},
                                {19, {qAlgorithm}},
                                {20, {qSwing}},
                                {21, {qVelocity}},
                                {22, {qLength}},
                                {23, {qFlam}},
                                {24, {qRange}},
                                {25, {qStrength}},
                                {26, {fineTune}, {fineTune}},
                                {27, {atRecordingEnd}},
                                {28, {recording}},
                                {31, {recordingLength}},
                                {33, {originalTempo}, {originalTempo}},
                                {34, {dynamics}},
                                {35, {gateTime}},
                                {36, {}, {name}},
                                {37, {color}, {color}}};

    // Without a quantization these six are disabled by themselves. Setting one first keeps them
    // out of the rows' results.
    EXPECT_THAT(cell.disabled(), ElementsAre(qStrength, qSwing, qVelocity, qLength, qFlam, qRange));
    clip->setContentQuantization(1);
    for (const Row& row : rows) {
        // The previous row's number is replaced, not added to, so a row sees its own state alone.
        clip->mixed = clip->disabled = {row.state};
        select({audio});
        EXPECT_EQ(cell.mixed(), row.mixed) << row.state;
        EXPECT_EQ(cell.disabled(), row.disabled) << row.state;
        // State 2 hides reverse without listing it as disabled; 14 hides speed and disables it
        // too.
        EXPECT_EQ(cell[reverse].isVisible(), row.state != 2);
        EXPECT_EQ(cell[speed].isVisible(), row.state != 14);
    }
}

TEST_F(CellInteractor, VelocityTruncatesButReadsBackAsTyped) {
    // The clip holds a float, and one that lands a hair closer to zero than its whole number would
    // lose a unit when truncated. Each whole number in the range has to come back unchanged,
    // negative ones included.
    for (int typed = -99; typed <= 99; ++typed) {
        cell.set(velocity, Number(typed));
        ASSERT_EQ(cell[velocity].stringValue(), std::to_string(typed));
    }
    // An offset that was not typed has its fraction cut off: 0.1 reads as 9.
    clip->setVolumeOffset(0.1f);
    cell.refresh();
    EXPECT_EQ(cell[velocity].stringValue(), "9");
}

// Values beyond the host's integer type stop at its limit. Plain narrowing of 65536 to 16 bits
// would give 0, which is the entry for Off.
TEST_F(CellInteractor, ClampsWhatTheHostCannotHold) {
    cell.step(transpose, Number(5'000'000'000));
    EXPECT_EQ(steps->transposition, INT32_MAX);
    cell.set(originalTempo, Number(1e30));
    EXPECT_EQ(clip->originalTempo(), INT32_MAX);
    cell.pick(quantize, "Too large");
    EXPECT_EQ(clip->contentQuantization(), INT16_MAX);

    // Converting NaN to an integer is undefined in C++, so it has to be caught before that; it
    // reads as 0.
    clip->setVolumeOffset(std::numeric_limits<float>::quiet_NaN());
    clip->setOriginalTempo(0);
    cell.refresh();
    EXPECT_EQ(cell[velocity].stringValue(), "0");
    EXPECT_EQ(cell[originalTempo].stringValue(), "0.00");
}

// With audio in the selection the menu loses One while the clip still holds mode 1. No entry
// matches then, and the label falls back to Zero.
TEST_F(CellInteractor, AnAudioCellLacksOneRecordingMode) {
    clip->setCellRecordingMode(1);
    select({midi});
    EXPECT_EQ(cell[recording].labelsOfSelectedMenuItem().label, "One");
    select({midi, audio});
    EXPECT_THAT(cell.menu(recording), ElementsAre("Zero", "Two"));
    EXPECT_EQ(cell[recording].labelsOfSelectedMenuItem().label, "Zero");
}

TEST_F(CellInteractor, OnlyAudioAndMidiCellsQuantizeAndRecord) {
    using enum InspectorSectionID;
    const auto sections = [&](bool ofDefaults) {
        return CellInspectorSectionVisibilityStrategy(ofDefaults).visibleSections(cell.viewModel());
    };
    const auto allFour = ElementsAre(cell_General, cell_Quantize, cell_Play, cell_More);
    // Audio and midi together have all four sections, but a pattern or brevin cell beside one of
    // them takes Quantize and More away, and so does an empty selection. With ofDefaults set,
    // these selections make no difference.
    for (const JxCellTypes& types : {JxCellTypes{}, {audio, pattern}, {midi, brevin}}) {
        select(types);
        EXPECT_THAT(sections(false), ElementsAre(cell_General, cell_Play));
        EXPECT_THAT(sections(true), allFour);
    }
    select({audio, midi});
    // Hiding quantize leaves its section up; it goes once qSwing is hidden as well.
    cell[quantize].isVisible = false;
    EXPECT_THAT(sections(false), allFour);
    cell[qSwing].isVisible = false;
    EXPECT_THAT(sections(false), ElementsAre(cell_General, cell_Play, cell_More));
}

// Null managers are replaced on construction, so the strategies below can use clipProperties
// without a check.
TEST(MultiClipManagerResources, NullObjectsStandInForMissingClips) {
    const MultiClipManagerResources resources(nullptr, nullptr, {}, {}, {});
    EXPECT_EQ(resources.clipProperties->clipName(), "No Clips today");
    EXPECT_EQ(RegularCellInspectorInteractorStrategy(resources.clipProperties).name(), "Title for editing");
    EXPECT_EQ(DefaulValuesCellInspectorInteractorStrategy(resources.clipProperties).name(), "MIDI");
    EXPECT_NE(resources.clipRelativeProperties, nullptr);
}

} // namespace
} // namespace zq::test
