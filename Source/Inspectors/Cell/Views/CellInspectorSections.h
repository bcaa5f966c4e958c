#pragma once

#include "ZQApplication/Inspectors/Playback/Views/PlaybackSection.h"

// The sections of `CellInspectorView`, top to bottom. `rows` carries the parameters and the controller.

namespace zq {

class CellInspectorGeneralSectionView final : public PlaybackSection {
public:
    CellInspectorGeneralSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows,
                                    std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                                    std::shared_ptr<FocusViewModel> focusViewModel,
                                    std::shared_ptr<PopoverPresentationViewModel> colorPickerShowPopoverViewModel);
};

class CellInspectorQuantizeSectionView final : public PlaybackSection {
public:
    CellInspectorQuantizeSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

/// A drag cannot make the two lengths shorter than `lowerLengthBoundary`, by default one beat.
class CellInspectorPlaySectionView final : public PlaybackSection {
public:
    CellInspectorPlaySectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows,
                                 const SegmentedValue& lowerLengthBoundary = {0, 1, 0, 0, 0});
};

class CellInspectorRecordSectionView final : public PlaybackSection {
public:
    CellInspectorRecordSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows);
};

} // namespace zq
