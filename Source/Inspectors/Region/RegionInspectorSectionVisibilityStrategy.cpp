/*
 * Chooses the inspector's sections, and their order, from the read-only flags in the parameter
 * list. The regular strategy reads five flags, applies the rules for mixed selections and may add
 * Details; the one for defaults looks at the audio flag alone.
 */
#include "ZQApplication/Inspectors/Region/RegionInspectorSectionVisibilityStrategy.h"

#include "ZQApplication/Inspectors/Region/RegionParameterID.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

namespace zq {

using enum InspectorSectionID;

std::vector<InspectorSectionID>
RegionInspectorSectionVisibilityStrategy::visibleSections(const ParameterListViewModel& viewModel) const {
    std::vector<InspectorSectionID> sections = readSectionFlags(viewModel);
    // Details is added after the rules have run, so it comes last even where they allow only
    // General.
    if (showDetailsSection_)
        sections.push_back(region_Details);
    return sections;
}

std::vector<InspectorSectionID>
RegionInspectorSectionVisibilityStrategy::readSectionFlags(const ParameterListViewModel& viewModel) const {
    using enum RegionParameterID;
    // The result is dereferenced unchecked, so these flags must be mapped in the view model.
    const auto flag = [&](RegionParameterID id) { return viewModel.parameter(id)->boolValue(); };
    return visibleSections(flag(hasAudioRegion), flag(hasMIDIRegion), flag(hasPatternRegion), flag(hasBrevinRegion),
                           flag(hasSpatialPlayback));
}

std::vector<InspectorSectionID>
RegionInspectorSectionVisibilityStrategy::visibleSections(bool hasAudioRegion, bool hasMidiRegion,
                                                          bool hasPatternRegion, bool hasBrevinRegion,
                                                          bool hasSpatialPlayback) const {
    // Patterns and Brevin regions override the rest: audio plus a pattern gives General alone, as
    // does a selection without audio or MIDI.
    if (hasPatternRegion || hasBrevinRegion || (!hasAudioRegion && !hasMidiRegion))
        return {region_General};
    // Audio mixed with MIDI ends here, without fades or spatial playback.
    if (hasMidiRegion)
        return {region_General, region_Quantize};

    std::vector sections{region_General, region_Quantize, region_FadeStart, region_FadeEnd};
    if (hasSpatialPlayback)
        sections.push_back(region_SpatialPlayback);
    return sections;
}

std::vector<InspectorSectionID>
DefaultValuesRegionInspectorSectionVisibilityStrategy::visibleSections(const ParameterListViewModel& viewModel) const {
    // The fades come before Quantize here, whereas the regular strategy puts them after it.
    if (viewModel.parameter(RegionParameterID::hasAudioRegion)->boolValue())
        return {region_General, region_FadeStart, region_FadeEnd, region_Quantize};
    return {region_General, region_Quantize};
}

} // namespace zq
