/*
 * Declares the six sections that make up the region inspector. Each is a `PlaybackSection` that
 * adds only a constructor, with no state or overrides of its own, so they differ solely in the
 * texts and the row builder that the constructor passes to the base. A new section needs a class
 * here, a row builder, and an entry in the list that `RegionInspectorView` creates.
 */
#pragma once

#include "ZQApplication/Inspectors/Playback/Views/PlaybackSection.h"

// The sections of `RegionInspectorView`, top to bottom. `rows` carries the parameters and the controller.

namespace zq {

// Takes three more objects than the other sections: the name row needs the focus view model, and
// the color row needs the picker and its popover presentation.
class RegionInspectorGeneralSectionView final : public PlaybackSection {
public:
    RegionInspectorGeneralSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows,
                                      std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                                      std::shared_ptr<PopoverPresentationViewModel> popoverPresentationViewModel,
                                      std::shared_ptr<FocusViewModel> focusViewModel);
};

class RegionInspectorQuantizeSectionView final : public PlaybackSection {
public:
    RegionInspectorQuantizeSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

class RegionInspectorFadeStartSectionView final : public PlaybackSection {
public:
    RegionInspectorFadeStartSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

class RegionInspectorFadeEndSectionView final : public PlaybackSection {
public:
    RegionInspectorFadeEndSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

class RegionInspectorSpatialPlaybackSectionView final : public PlaybackSection {
public:
    RegionInspectorSpatialPlaybackSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                              const ParameterRows& rows);
};

class RegionInspectorDetailsSectionView final : public PlaybackSection {
public:
    RegionInspectorDetailsSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

} // namespace zq
