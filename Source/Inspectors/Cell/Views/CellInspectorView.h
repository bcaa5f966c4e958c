#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorViewModel.h"
#include "ZQApplication/Inspectors/Playback/Views/PlaybackInspectorView.h"
#include "ZQApplication/PropertyViews/Pickers/PickerPopovers.h"
#include "ZQApplication/PropertyViews/Pickers/PopoverPresentationViewModel.h"
#include "ZQApplication/PropertyViews/Text/TextViewModels.h"

namespace zq {

/// The pane for cells and the cell defaults.
///
/// The host builds one for an inspector and keeps it for as long as that kind is shown. Through the last three view
/// models it can focus the name, scroll to a section and open the colour picker.
class CellInspectorView final : public PlaybackInspectorView {
public:
    CellInspectorView(InspectorTag viewIdentifier, const std::shared_ptr<InspectorViewModel>& inspectorViewModel,
                      std::shared_ptr<ParameterListViewModel> viewModel,
                      std::shared_ptr<ParameterUpdateController> controller,
                      std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                      std::shared_ptr<FocusViewModel> focusViewModel,
                      std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                      std::shared_ptr<PopoverPresentationViewModel> colorPickerShowPopoverViewModel);
};

} // namespace zq
