/*
 * Lays out the General, Quantize, Play and Record sections of the cell inspector. Each constructor
 * gives its base class the titles, the section's view model and a function that makes the rows
 * from a ParameterRows. What else such a function needs is bound to its front beforehand, so
 * ParameterRows must remain its last parameter. The lists name the rows for every kind of cell;
 * which of them show is decided by the visibility rules of the parameters.
 */
#include "ZQApplication/Inspectors/Cell/Views/CellInspectorSections.h"

#include "ZQApplication/Inspectors/Cell/CellParameterID.h"

namespace zq {
namespace {

using enum CellParameterID;

// The first three parameters are bound by the constructor of the general section, so their order
// must match the order there.
Rows generalRows(const std::shared_ptr<ColorPickerPopover>& picker, const std::shared_ptr<FocusViewModel>& focus,
                 const std::shared_ptr<PopoverPresentationViewModel>& presentation, const ParameterRows& row) {
    // Holds alternatives side by side, such as gain and velocity, because one list serves all
    // kinds of cell.
    return {
        row.text(name, localized("Name"), "cellName", {.focusViewModel = focus}),
        row.color(color, localized("Cell Color"), "cellColor", picker, {.popoverPresentationViewModel = presentation}),
        row.toggle(mute, localized("Mute"), "mute"),
        row.toggle(loop, localized("Loop"), "loop"),
        row.value(gain, localized("Gain"), "gain", {.boxWidth = BoxSize::wide}),
        row.value(velocity, localized("Velocity Offset"), "velocityOffset"),
        transposeRow(row, transpose),
        row.value(fineTune, localized("Fine Tune"), "fineTune"),
        row.menu(dynamics, localized("Dynamics"), "dynamics"),
        row.menu(gateTime, localized("Gate Time"), "gateTime"),
        row.toggle(reverse, localized("Reverse"), "reverse"),
        row.menu(speed, localized("Speed"), "speed"),
        row.menu(ondraAndFollowTempo, localized("Ondra & Follow"), "ondraAndFollowTempo"),
        row.toggle(followTempo, localized("Follow Tempo"), "followTempo"),
        originalTempoRow(row, originalTempo, /*scrubbingEnabled=*/true),
    };
}

Rows playRows(const SegmentedValue& lowerLengthBoundary, const ParameterRows& row) {
    const ClockPropertyOptions position{.numClockFields = 2};
    // The lower bound applies to the two lengths only; the positions above are given none.
    const ClockPropertyOptions length{.numClockFields = 2, .isLength = true, .lowerBound = lowerLengthBoundary};
    return {
        row.menu(playMode, localized("Trigger Mode"), "playMode"),
        row.menu(qStart, localized("Q Start"), "qStart"),
        row.menu(qLoopStart, localized("Q Loop Start"), "qLoopStart"),
        row.menu(playFrom, localized("Play From"), "playFrom"),
        row.clock(start, localized("Start"), "start", position),
        row.clock(loopStart, localized("Loop Start"), "loopStart", position),
        row.clock(loopLength, localized("Loop Length"), "loopLength", length),
        row.clock(cellLength, localized("Cell Length"), "cellLength", length),
    };
}

Rows recordRows(const ParameterRows& row) {
    // The last string of a row is fixed and not localized, and it can differ from the parameter's
    // name: `recording` goes with "recordingMode".
    return {
        row.menu(recording, localized("Recording"), "recordingMode"),
        row.menu(recordingLength, localized("Rec-Length"), "recLength"),
        row.menu(atRecordingEnd, localized("At Rec-End"), "atRecLength"),
    };
}

} // namespace

// The bound function keeps its own copies of the shared pointers, so the popover and the view
// models live at least as long as it does.
CellInspectorGeneralSectionView::CellInspectorGeneralSectionView(
    std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows,
    std::shared_ptr<ColorPickerPopover> colorPickerPopover, std::shared_ptr<FocusViewModel> focusViewModel,
    std::shared_ptr<PopoverPresentationViewModel> colorPickerShowPopoverViewModel)
    : PlaybackSection(generalTexts, std::move(sectionViewModel), rows,
                      std::bind_front(generalRows, colorPickerPopover, focusViewModel, colorPickerShowPopoverViewModel),
                      CollapsibleSectionType::firstSection) {}

// The row list is a template shared through the parameter ID type. Only its first argument,
// "quantizeValue", is fixed here.
CellInspectorQuantizeSectionView::CellInspectorQuantizeSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                                   const ParameterRows& rows)
    : PlaybackSection(quantizeTexts, std::move(sectionViewModel), rows,
                      std::bind_front(quantizeRows<CellParameterID>, "quantizeValue")) {}

// The boundary is copied into the bound function, so the reference passed in need not outlive the
// constructor.
CellInspectorPlaySectionView::CellInspectorPlaySectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                           const ParameterRows& rows,
                                                           const SegmentedValue& lowerLengthBoundary)
    : PlaybackSection({LocalizedKey{"Play", "Title of an inspector section"}, LocalizedKey{"Expand Play"},
                       LocalizedKey{"Collapse Play"}},
                      std::move(sectionViewModel), rows, std::bind_front(playRows, lowerLengthBoundary)) {}

// recordRows needs nothing but the ParameterRows, so it is passed on without binding.
CellInspectorRecordSectionView::CellInspectorRecordSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                               const ParameterRows& rows)
    : PlaybackSection({LocalizedKey{"Record", "Title of an inspector section"}, LocalizedKey{"Expand Record"},
                       LocalizedKey{"Collapse Record"}},
                      std::move(sectionViewModel), rows, recordRows) {}

} // namespace zq
