/*
 * Works out which parameters to offer for the kinds of region in a selection. For regions and take
 * folders, the tables of seven kinds go to `commonParameters` together with a test for the
 * selected kinds and the current colour setting. For defaults and takes, one table is picked by
 * order of precedence and the others are ignored.
 */
#include "ZQApplication/Inspectors/Region/ParameterVisibilityCalculationStrategy.h"

#include <array>

namespace zq {
namespace {

// The order of `kinds` is the precedence: with MIDI and audio both selected, a list of MIDI then
// audio yields the MIDI set alone.
RegionParameterSet firstPresent(MultiRegionManagerRegionType types, std::initializer_list<RegionParameters> kinds) {
    for (const RegionParameters& kind : kinds) {
        if (contains(types, kind.regionType))
            return kind.parameters;
    }
    // No listed kind is selected, so nothing is on offer.
    return {};
}

} // namespace

RegionParameterVisibilityCalculationStrategy::RegionParameterVisibilityCalculationStrategy(
    std::function<bool()> useIndividualRegionColors)
    : useIndividualRegionColors_(std::move(useIndividualRegionColors)) {}

RegionParameterSet
RegionParameterVisibilityCalculationStrategy::visibileParameters(MultiRegionManagerRegionType types) const {
    static const std::array parameterSets{AudioRegionParameters,    AudioTakeFolderParameters, MidiRegionParameters,
                                          MidiTakeFolderParameters, PatternRegionParameters,   BrevinRegionParameters,
                                          CorvelRegionParameters};
    const auto isSelected = [types](const RegionParameters& kind) { return contains(types, kind.regionType); };
    // The colour setting is asked for on each call, so a change counts from the next calculation
    // on.
    return commonParameters(parameterSets, isSelected, useIndividualRegionColors_());
}

RegionParameterSet
RegionDefaultParameterVisibilityCalculationStrategy::visibileParameters(MultiRegionManagerRegionType types) const {
    return firstPresent(types, {MidiRegionDefaultParameters, AudioRegionDefaultParameters});
}

RegionParameterSet
TakeRegionParameterVisibilityCalculationStrategy::visibileParameters(MultiRegionManagerRegionType types) const {
    return firstPresent(types, {MidiTakeRegionParameters, AudioTakeRegionParameters});
}

} // namespace zq
