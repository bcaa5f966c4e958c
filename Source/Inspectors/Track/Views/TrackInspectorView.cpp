/*
 * Assembles the pane from its two sections, General first, and closes the list with an empty form
 * section. Both sections work on the same parameter list and update controller.
 */
#include "ZQApplication/Inspectors/Track/Views/TrackInspectorView.h"

#include "ZQApplication/Inspectors/Track/Views/TrackInspectorGeneralSectionView.h"
#include "ZQApplication/Inspectors/Track/Views/TrackInspectorMoreSectionView.h"
#include "ZQApplication/PropertyViews/Form.h"

namespace zq {

// The inspector's view model is dereferenced for the state of each section, so it must not be
// null. Each section gets its own row builder made from the shared pair, and only General receives
// the popovers, since the colour and icon rows are there.
TrackInspectorView::TrackInspectorView(
    const std::shared_ptr<InspectorViewModel>& inspectorViewModel,
    const std::shared_ptr<ParameterListViewModel>& viewModel,
    const std::shared_ptr<ParameterUpdateController>& controller,
    const std::shared_ptr<ColorPickerPopover>& colorPickerPopover,
    const std::shared_ptr<IconPickerPopover>& iconPickerPopover,
    const std::shared_ptr<PopoverPresentationViewModel>& colorPickerShowPopoverViewModel,
    const std::shared_ptr<PopoverPresentationViewModel>& iconPickerPopoverPresentationViewModel)
    : CollapsibleSectionsList(
          std::make_shared<CollapsibleSectionsScrollViewModel>(), "track",
          {
              new TrackInspectorGeneralSectionView(inspectorViewModel->section(InspectorSectionID::track_General),
                                                   {viewModel, controller},
                                                   {colorPickerPopover, colorPickerShowPopoverViewModel,
                                                    iconPickerPopover, iconPickerPopoverPresentationViewModel}),
              new TrackInspectorMoreSectionView(inspectorViewModel->section(InspectorSectionID::track_More),
                                                {viewModel, controller}),
              formSection({}),
          }) {}

} // namespace zq
