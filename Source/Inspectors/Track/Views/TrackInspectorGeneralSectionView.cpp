/*
 * Builds the rows of the General section and exchanges its lower part according to the track type.
 * The section keeps a builder that lists the common rows and ends with a container for either the
 * audio or the MIDI group. That container observes the trackType parameter and asks for the
 * fitting group when it changes. Within a group, the visibility queries of the mappings decide
 * which rows show.
 */
#include "ZQApplication/Inspectors/Track/Views/TrackInspectorGeneralSectionView.h"

#include "ZQApplication/Inspectors/Track/TrackInspectorSectionVisibilityStrategy.h"
#include "ZQApplication/Inspectors/Track/TrackParameterID.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/SwappedContent.h"
#include "ZQApplication/PropertyViews/Form.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

namespace zq {

namespace {

using enum TrackParameterID;

/// The settings of every stretch mode. Those of other modes hide themselves.
QWidget* TrackInspectorOndraParameters(const ParameterRows& row) {
    // The text row and the menu for the mode share a label and the name "ondraMode", as they stand
    // for the same setting. Their mappings never show both at once, so whichever is visible takes
    // the same place. The two Decay rows likewise belong to different modes, slicing and rhythmic.
    return new RowGroup({
        row.toggle(ondraOnOff, localized("Ondra"), "ondraOnOff"),
        row.text(ondraPitch, localized("Ondra Mode"), "ondraMode"),
        row.menu(ondraTimeMode, localized("Ondra Mode"), "ondraMode"),
        row.scrubbableMenu(ondraPitchFormantTrack, localized("Formant Track"), "formatTrack"),
        row.scrubbableMenu(ondraPitchFormantShift, localized("Formant Shift"), "formantShift"),
        row.menu(ondraPitchFormantProcessing, localized("Formants"), "formats"),
        row.toggle(percussive, localized("Percussive"), "percussive"),
        row.toggle(ondraSlicingFillGaps, localized("Fill Gaps"), "ondraSlicingFillGaps"),
        row.scrubbableMenu(ondraSlicingDecay, localized("Decay"), "ondraSlicingDecay"),
        row.scrubbableMenu(ondraSlicingLength, localized("Slice Length"), "ondraSlicingLength"),
        row.scrubbableMenu(ondraRhytmicLoopLength, localized("Loop Length"), "ondraRhytmicLoopLength"),
        row.scrubbableMenu(ondraRhytmicDecay, localized("Decay"), "ondraRhytmicDecay"),
        row.scrubbableMenu(ondraRhytmicLoopOffset, localized("Loop Offset"), "ondraRhytmicLoopOffset"),
        row.toggle(ondraPolyphonicComplex, localized("Complex"), "ondraPolyphonicComplex"),
        row.scrubbableMenu(ondraHarluneGrainSize, localized("Grain Size"), "ondraHarluneGrainSize"),
        row.scrubbableMenu(ondraHarluneCrossfade, localized("Crossfade"), "ondraHarluneCrossfade"),
    });
}

// The group for audio tracks. It is built whole, even when stretching is off, because turning it
// on merely reveals rows that already exist.
QWidget* audioRows(const ParameterRows& row) {
    return new RowGroup({
        row.menu(freezeMode, localized("Freeze Mode"), "freezeMode"),
        row.toggle(qReference, localized("Q-Reference"), "qReference"),
        TrackInspectorOndraParameters(row),
    });
}

// Two rows are labelled MIDI Out Channel: one is mapped for instrument and performer tracks, the
// other for external MIDI. The last row joins two parameters, the unit and the delay, whose
// mapping is replaced when the unit changes.
QWidget* midiRows(const ParameterRows& row) {
    const SwitchableValueOptions delayOptions{.selectionParameterAccessibilityLabel = localized("Delay Unit"),
                                              .parameterAccessibilityLabel = localized("Delay"),
                                              .announceUnit = true};
    return new RowGroup({
        row.menu(midiInPort, localized("MIDI Input"), "midiInPort"),
        row.menu(internalMidiIn, localized("Internal MIDI In"), "internalMidiIn"),
        row.menu(midiToHostRecordingMode, localized("Record"), "midiToHostRecordingMode"),
        row.menu(midiInChannel, localized("MIDI In Channel"), "midiInChannel"),
        row.menu(midiOutChannel, localized("MIDI Out Channel"), "midiOutChannel"),
        row.menu(externalMidiOutPort, localized("MIDI Output"), "externalMidiOutPort"),
        row.menu(externalMidiOutChannel, localized("MIDI Out Channel"), "externalMidiOutChannel"),
        row.switchableValue(delayMode, delay, "delay", delayOptions),
    });
}

/// The rows stay as they are from one track to the next unless it needs the other group.
QWidget* rowsForTrackType(const ParameterRows& row) {
    using Group = QWidget* (*)(const ParameterRows&);
    // The row builder is captured by copy because the query is used after this function has
    // returned. The answer is a function pointer, so two types that both play MIDI give the same
    // one and their rows can stay; a type with neither audio nor MIDI gives null.
    const auto group = [row]() -> Group {
        const TTrackInspectorTrackType type = shownTrackType(*row.viewModel);
        return type == TTrackInspectorTrackType::audio ? audioRows : playsMidi(type) ? midiRows : nullptr;
    };
    // A null group means no rows, so it must be tested before the call.
    auto* content = new SwappedContent<Group>(group, [row](Group build) { return build ? build(row) : nullptr; });
    // The type has no row of its own, so its parameter is observed here to have the group checked
    // again.
    content->observe(*row.parameter(trackType));
    return content;
}

// The default region type stands outside the exchanged part: its own visibility hides it on tracks
// that play no MIDI.
std::vector<QWidget*> generalRows(const ParameterRows& row, const TrackInspectorGeneralSectionView::Pickers& pickers) {
    return {
        row.text(name, localized("Name"), "name"),
        row.color(color, localized("Color"), "color", pickers.colorPickerPopover,
                  {.popoverPresentationViewModel = pickers.colorPickerPopoverPresentationViewModel}),
        row.icon(icon, localized("Icon"), "icon", pickers.iconPickerPopover,
                 pickers.iconPickerPopoverPresentationViewModel),
        row.menu(defaultRegionType, localized("Default Region Type"), "defaultRegionType"),
        rowsForTrackType(row),
    };
}

} // namespace

// Rows and pickers are copied into the builder, which may run after the references passed here
// have expired.
TrackInspectorGeneralSectionView::TrackInspectorGeneralSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                                   const ParameterRows& rows, const Pickers& pickers)
    : CollapsibleSection(localized("General"), std::move(sectionViewModel), CollapsibleSectionType::firstSection,
                         localized("Expand General"), localized("Collapse General"),
                         [rows, pickers] { return generalRows(rows, pickers); }) {
    inspectorSectionBackground(this);
}

} // namespace zq
