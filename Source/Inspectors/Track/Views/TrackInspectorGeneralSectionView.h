#pragma once

#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSection.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"

namespace zq {

/// Name, colour, icon and default region type, then either the settings of audio tracks or the MIDI routing.
class TrackInspectorGeneralSectionView final : public CollapsibleSection {
public:
    struct Pickers {
        std::shared_ptr<ColorPickerPopover> colorPickerPopover;
        std::shared_ptr<PopoverPresentationViewModel> colorPickerPopoverPresentationViewModel;
        std::shared_ptr<IconPickerPopover> iconPickerPopover;
        std::shared_ptr<PopoverPresentationViewModel> iconPickerPopoverPresentationViewModel;
    };

    TrackInspectorGeneralSectionView(std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows,
                                     const Pickers& pickers);
};

} // namespace zq
