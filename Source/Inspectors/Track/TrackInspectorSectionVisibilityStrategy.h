#pragma once

#include "ZQApplication/Host/Track/TrackTypes.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionVisibilityStrategy.h"

namespace zq {

/// Every track has the General section; those that play MIDI also have More.
class TrackInspectorSectionVisibilityStrategy final : public InspectorSectionVisibilityStrategy {
public:
    std::vector<InspectorSectionID> visibleSections(const ParameterListViewModel& viewModel) const override;
};

/// The type of the selected tracks as of the last update; audio before the first.
TTrackInspectorTrackType shownTrackType(const ParameterListViewModel& viewModel);

} // namespace zq
