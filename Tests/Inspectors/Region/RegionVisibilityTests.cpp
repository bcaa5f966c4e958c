/*
 * Checks which region parameters and inspector sections are offered for a selection that may mix
 * several kinds of region. The kinds travel as bits in one integer, so 1 + 2 is a selection with
 * two kinds, and the answers of the strategies are turned into short texts of ranges or digits
 * that are easy to compare. The strategies are asked directly, without an interactor or a window.
 */
#include "Support/ParameterRanges.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorSectionVisibilityStrategy.h"
#include "ZQApplication/Inspectors/Region/RegionParameterVisibility.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using Type = MultiRegionManagerRegionType;

std::string offered(const ParameterVisibilityCalculationStrategy& strategy, Int types) {
    return rangesOf(strategy.visibileParameters(Type{types}));
}

TEST(RegionParameterSets, ASelectionOffersWhatAllItsKindsHave) {
    bool individualColors = true;
    const RegionParameterVisibilityCalculationStrategy strategy([&] { return individualColors; });
    // A mixed selection gets the intersection of its kinds. Between 4 and 17, kind 1 has 4, 6-10
    // and 12-14 while kind 2 has 5-6, 8 and 15-17, so 1 + 2 keeps only 6 and 8 there. No kind at
    // all, and the bit 128, get nothing.
    const std::map<Int, std::string> expected{
        {0, ""},
        {128, ""},
        {1, "0-4 6-10 12-14 18-24 26-28 33 38-40"},
        {2, "0-3 5-6 8 15-17 25-33 38-40"},
        {4, "0-3 8 38-40"},
        {8, "0-3 8 38-40"},
        {16, "0-3 5-6 8 15-16 38-40"},
        {32, "0-3 12-13 38-40"},
        {64, "0-3 38-40"},
        {1 + 2, "0-3 6 8 26-28 33 38-40"},
        {1 + 32, "0-3 12-13 38-40"},
    };
    for (const auto& [types, ranges] : expected)
        EXPECT_EQ(offered(strategy, types), ranges) << types;

    // The strategy's callback reads this variable by reference, so the change must reach the
    // existing object. It takes away parameter 1 alone.
    individualColors = false;
    EXPECT_EQ(offered(strategy, 64), "0 2-3 38-40");
}

TEST(RegionParameterSets, MidiWinsInDefaultsAndTakes) {
    const RegionDefaultParameterVisibilityCalculationStrategy defaults;
    EXPECT_EQ(offered(defaults, 1), "3 12 18-24 26 28");
    // This is no intersection: 5 is offered for 3 although kind 1 alone does not have it.
    EXPECT_EQ(offered(defaults, 3), "3 5-6 15 17 25-33");
    EXPECT_EQ(offered(defaults, 16), "");

    const TakeRegionParameterVisibilityCalculationStrategy takes;
    EXPECT_EQ(offered(takes, 1), "0 4 6-8 12 14 18-24 26-28 33");
    EXPECT_EQ(offered(takes, 3), "0 5-6 8 15-17 25-31 33");
    EXPECT_EQ(offered(takes, 32), "");
}

TEST(RegionParameterVisibility, FeaturesChooseOneRowOfEachPair) {
    const auto strategy = std::make_shared<RegionParameterVisibilityCalculationStrategy>([] { return true; });
    RegionParameterVisibility visibility(strategy, false);
    EXPECT_FALSE(visibility.isNameVisible());
    EXPECT_TRUE(visibility.isPitchSourceVisible());
    EXPECT_FALSE(RegionParameterVisibility(strategy, true).isPitchSourceVisible());

    for (const bool isOn : {false, true}) {
        // The two flags are opposite in each call, so a row that follows the wrong one fails: the
        // audio rows follow the second argument, the MIDI rows the third.
        visibility.update(Type::audio, isOn, !isOn);
        EXPECT_EQ(visibility.isOndraAndFollowTempoVisible(), isOn);
        EXPECT_EQ(visibility.isFollowTempoVisible(), !isOn);
        visibility.update(Type::midi, !isOn, isOn);
        EXPECT_EQ(visibility.isQAntiFlamVisible(), isOn);
        EXPECT_EQ(visibility.isQFlamVisible(), !isOn);
    }
}

TEST(RegionSections, FollowTheKindsInTheSelection) {
    using enum RegionParameterID;
    // Puts only the listed flags into the view model, the others being absent rather than false,
    // and writes the sections as digits in the order returned.
    const auto sectionsOf = [](const InspectorSectionVisibilityStrategy& strategy,
                               std::vector<RegionParameterID> flags) {
        ParameterListViewModel::Parameters parameters;
        for (const RegionParameterID flag : flags)
            parameters[rawValue(flag)] = std::make_shared<ParameterViewModel>(flag, true);
        ParameterListViewModel viewModel;
        viewModel.parameters = parameters;
        std::string digits;
        for (const InspectorSectionID section : strategy.visibleSections(viewModel))
            digits += std::to_string(rawValue(section));
        return digits;
    };

    const RegionInspectorSectionVisibilityStrategy regions(true);
    EXPECT_EQ(sectionsOf(regions, {hasAudioRegion, hasSpatialPlayback}), "234567");
    // With MIDI next to audio, 4, 5 and 6 go away; audio with a pattern region loses 3 too.
    EXPECT_EQ(sectionsOf(regions, {hasAudioRegion, hasMIDIRegion, hasSpatialPlayback}), "237");
    EXPECT_EQ(sectionsOf(regions, {hasAudioRegion, hasPatternRegion}), "27");
    EXPECT_EQ(sectionsOf(regions, {hasMIDIRegion, hasBrevinRegion}), "27");
    EXPECT_EQ(sectionsOf(regions, {hasSpatialPlayback}), "27");
    EXPECT_EQ(sectionsOf(RegionInspectorSectionVisibilityStrategy(false), {hasAudioRegion}), "2345");

    const DefaultValuesRegionInspectorSectionVisibilityStrategy defaults;
    EXPECT_EQ(sectionsOf(defaults, {hasAudioRegion, hasMIDIRegion}), "2453");
    EXPECT_EQ(sectionsOf(defaults, {hasMIDIRegion}), "23");
}

} // namespace
} // namespace zq::test
