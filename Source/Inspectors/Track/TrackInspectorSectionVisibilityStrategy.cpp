/*
 * Chooses the inspector's sections from the track type in the parameter list, not from the host,
 * so that sections and rows go by the same published value.
 */
#include "ZQApplication/Inspectors/Track/TrackInspectorSectionVisibilityStrategy.h"

#include "ZQApplication/Inspectors/Track/TrackParameterID.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

namespace zq {

TTrackInspectorTrackType shownTrackType(const ParameterListViewModel& viewModel) {
    // The selected value is the enum's number, converted straight back.
    return TTrackInspectorTrackType{viewModel.parameter(TrackParameterID::trackType)->selectedValue()};
}

std::vector<InspectorSectionID>
TrackInspectorSectionVisibilityStrategy::visibleSections(const ParameterListViewModel& viewModel) const {
    if (playsMidi(shownTrackType(viewModel)))
        return {InspectorSectionID::track_General, InspectorSectionID::track_More};
    return {InspectorSectionID::track_General};
}

} // namespace zq
