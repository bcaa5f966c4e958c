/*
 * Looks up the parameter sets for the selected kinds of cell, either combining them or taking the
 * first match.
 */
#include "ZQApplication/Inspectors/Cell/CellParameterVisibilityCalculationStrategy.h"

#include <array>

namespace zq {

RegularCellParameterVisibilityCalculationStrategy::RegularCellParameterVisibilityCalculationStrategy(
    std::function<bool()> useIndividualRegionColors)
    : useIndividualRegionColors_(std::move(useIndividualRegionColors)) {}

CellParameterSet RegularCellParameterVisibilityCalculationStrategy::visibleParameters(const JxCellTypes& types) const {
    // Being local, the array is filled on the first call, when the constants from the other source
    // file are normally initialized.
    static const std::array parameterSets{AudioCellParameters, MidiCellParameters, PatternCellParameters,
                                          BrevinCellParameters};
    const auto isSelected = [&types](const CellParameters& kind) { return types.contains(kind.cellType); };
    // The color preference is asked on each call, so a change shows at the next update.
    return commonParameters(parameterSets, isSelected, useIndividualRegionColors_());
}

CellParameterSet
CellDefaultValuesParameterVisibilityCalculationStrategy::visibleParameters(const JxCellTypes& types) const {
    // The order decides: audio plus MIDI gives the audio set alone.
    for (const CellParameters& kind : {AudioCellDefaultValuesParameters, MidiCellDefaultValuesParameters}) {
        if (types.contains(kind.cellType))
            return kind.parameters;
    }
    return {};
}

} // namespace zq
