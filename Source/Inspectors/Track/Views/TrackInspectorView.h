/*
 * Declares the pane that joins the sections of the track inspector in a collapsible list. Whoever
 * creates it supplies the view models, the controller and the popovers.
 */
#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorViewModel.h"
#include "ZQApplication/Inspectors/Framework/Views/CollapsibleSectionsList.h"
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"
#include "ZQApplication/PropertyViews/Pickers/PopoverPresentationViewModel.h"

namespace zq {

/// The pane of the track inspector: the sections General and More. It keeps no state of its own.
class TrackInspectorView final : public CollapsibleSectionsList {
public:
    // The two popovers have the same order as their presentation models, colour before icon. Both
    // models are of one type, so the compiler would not notice if they were swapped.
    TrackInspectorView(const std::shared_ptr<InspectorViewModel>& inspectorViewModel,
                       const std::shared_ptr<ParameterListViewModel>& viewModel,
                       const std::shared_ptr<ParameterUpdateController>& controller,
                       const std::shared_ptr<ColorPickerPopover>& colorPickerPopover,
                       const std::shared_ptr<IconPickerPopover>& iconPickerPopover,
                       const std::shared_ptr<PopoverPresentationViewModel>& colorPickerShowPopoverViewModel,
                       const std::shared_ptr<PopoverPresentationViewModel>& iconPickerPopoverPresentationViewModel);
};

} // namespace zq
