#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSectionVisibilityStrategy.h"

namespace zq {

/// The sections for regions, take folders and takes, going by the kinds in the selection.
class RegionInspectorSectionVisibilityStrategy final : public InspectorSectionVisibilityStrategy {
public:
    explicit RegionInspectorSectionVisibilityStrategy(bool showDetailsSection)
        : showDetailsSection_(showDetailsSection) {}

    std::vector<InspectorSectionID> visibleSections(const ParameterListViewModel& viewModel) const override;
    /// All but Details.
    std::vector<InspectorSectionID> visibleSections(bool hasAudioRegion, bool hasMidiRegion, bool hasPatternRegion,
                                                    bool hasBrevinRegion, bool hasSpatialPlayback) const;

private:
    std::vector<InspectorSectionID> readSectionFlags(const ParameterListViewModel& viewModel) const;

    bool showDetailsSection_;
};

/// The sections for the defaults of new regions: General and Quantize, and the fades for audio.
class DefaultValuesRegionInspectorSectionVisibilityStrategy final : public InspectorSectionVisibilityStrategy {
public:
    std::vector<InspectorSectionID> visibleSections(const ParameterListViewModel& viewModel) const override;
};

} // namespace zq
