/*
 * Assembles the region inspector by creating its six sections and passing them to
 * `PlaybackInspectorView`. Each section gets its own view model, looked up by section ID, while
 * all of them share one `ParameterRows` made from the parameter list and the update controller.
 * The work is done in the constructor's initializer list; the view adds no behavior afterwards.
 */
#include "ZQApplication/Inspectors/Region/Views/RegionInspectorView.h"

#include "ZQApplication/Inspectors/Region/Views/RegionInspectorSections.h"

namespace zq {
namespace {

// Takes focus before presentation, whereas the general section's constructor wants presentation
// before focus.
std::vector<QWidget*> sections(const InspectorViewModel& inspector, const ParameterRows& rows,
                               const std::shared_ptr<ColorPickerPopover>& picker,
                               const std::shared_ptr<FocusViewModel>& focus,
                               const std::shared_ptr<PopoverPresentationViewModel>& presentation) {
    using enum InspectorSectionID;
    // The order of this list is the order of the sections. The widgets are created without a
    // parent and the vector does not own them, so they are left to the base class that receives
    // it.
    return {
        new RegionInspectorGeneralSectionView(inspector.section(region_General), rows, picker, presentation, focus),
        new RegionInspectorQuantizeSectionView(inspector.section(region_Quantize), rows),
        new RegionInspectorFadeStartSectionView(inspector.section(region_FadeStart), rows),
        new RegionInspectorFadeEndSectionView(inspector.section(region_FadeEnd), rows),
        new RegionInspectorSpatialPlaybackSectionView(inspector.section(region_SpatialPlayback), rows),
        new RegionInspectorDetailsSectionView(inspector.section(region_Details), rows),
    };
}

} // namespace

// `inspectorViewModel` must not be null, as it is dereferenced while the base is being
// constructed. The braces create a temporary `ParameterRows` that lives until the base constructor
// has returned; whatever needs it for longer has to copy it.
RegionInspectorView::RegionInspectorView(InspectorTag viewIdentifier,
                                         const std::shared_ptr<InspectorViewModel>& inspectorViewModel,
                                         std::shared_ptr<ParameterListViewModel> viewModel,
                                         std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                                         std::shared_ptr<ParameterUpdateController> controller,
                                         std::shared_ptr<FocusViewModel> focusViewModel,
                                         std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                                         std::shared_ptr<PopoverPresentationViewModel> colorPickerShowPopoverViewModel)
    : PlaybackInspectorView(viewIdentifier, std::move(scrollViewModel), "region",
                            sections(*inspectorViewModel, {viewModel, controller}, colorPickerPopover, focusViewModel,
                                     colorPickerShowPopoverViewModel)) {}

} // namespace zq
