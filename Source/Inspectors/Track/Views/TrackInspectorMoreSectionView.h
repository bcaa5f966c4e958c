#pragma once

#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"

namespace zq {

/// How the selected tracks play their MIDI.
class TrackInspectorMoreSectionView final : public CollapsibleSection {
public:
    TrackInspectorMoreSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

} // namespace zq
