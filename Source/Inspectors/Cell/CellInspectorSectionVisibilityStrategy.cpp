/*
 * Reads flags and row visibility from the parameter list and returns the sections in the order
 * they are listed here.
 */
#include "ZQApplication/Inspectors/Cell/CellInspectorSectionVisibilityStrategy.h"

#include "ZQApplication/Inspectors/Cell/CellParameterID.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

namespace zq {

std::vector<InspectorSectionID>
CellInspectorSectionVisibilityStrategy::visibleSections(const ParameterListViewModel& viewModel) const {
    using enum CellParameterID;
    using enum InspectorSectionID;
    const auto flag = [&](CellParameterID id) { return viewModel.parameter(id)->boolValue(); };
    const auto isVisible = [&](CellParameterID id) { return viewModel.parameter(id)->isVisible(); };

    if (!showsCellDefaultValues_) {
        // A pattern or Brevin cell in the selection settles it even beside an audio cell: audio
        // plus pattern gives only General and Play.
        if ((!flag(hasAudioCell) && !flag(hasMIDICell)) || flag(hasPatternCell) || flag(hasBrevinCell))
            return {cell_General, cell_Play};
        // An empty Quantize section is left out.
        if (!isVisible(quantize) && !isVisible(qSwing))
            return {cell_General, cell_Play, cell_More};
    }
    return {cell_General, cell_Quantize, cell_Play, cell_More};
}

} // namespace zq
