/*
 * Puts the cell pane together: it creates the General, Quantize, Play and More sections and passes
 * them to the playback base class, along with the scroll view model and the name "cell". The
 * sections share one parameter list and one update controller. Only the General section also gets
 * the colour picker, the focus and the popover view models.
 */
#include "ZQApplication/Inspectors/Cell/Views/CellInspectorView.h"

#include "ZQApplication/Inspectors/Cell/Views/CellInspectorSections.h"

namespace zq {
namespace {

std::vector<QWidget*> sections(const InspectorViewModel& inspector, const ParameterRows& rows,
                               const std::shared_ptr<ColorPickerPopover>& picker,
                               const std::shared_ptr<FocusViewModel>& focus,
                               const std::shared_ptr<PopoverPresentationViewModel>& presentation) {
    using enum InspectorSectionID;
    // `cell_More` feeds the record section; in the other three lines the identifier and the class
    // agree.
    return {
        new CellInspectorGeneralSectionView(inspector.section(cell_General), rows, picker, focus, presentation),
        new CellInspectorQuantizeSectionView(inspector.section(cell_Quantize), rows),
        new CellInspectorPlaySectionView(inspector.section(cell_Play), rows),
        new CellInspectorRecordSectionView(inspector.section(cell_More), rows),
    };
}

} // namespace

// The sections are built before the base class exists, so this step must not touch any member.
// `inspectorViewModel` is dereferenced here and must not be null.
CellInspectorView::CellInspectorView(InspectorTag viewIdentifier,
                                     const std::shared_ptr<InspectorViewModel>& inspectorViewModel,
                                     std::shared_ptr<ParameterListViewModel> viewModel,
                                     std::shared_ptr<ParameterUpdateController> controller,
                                     std::shared_ptr<ColorPickerPopover> colorPickerPopover,
                                     std::shared_ptr<FocusViewModel> focusViewModel,
                                     std::shared_ptr<CollapsibleSectionsScrollViewModel> scrollViewModel,
                                     std::shared_ptr<PopoverPresentationViewModel> colorPickerShowPopoverViewModel)
    : PlaybackInspectorView(viewIdentifier, std::move(scrollViewModel), "cell",
                            sections(*inspectorViewModel, {viewModel, controller}, colorPickerPopover, focusViewModel,
                                     colorPickerShowPopoverViewModel)) {}

} // namespace zq
