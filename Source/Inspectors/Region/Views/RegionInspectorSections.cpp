/*
 * Builds the rows of the region inspector's sections and binds each row to a `RegionParameterID`.
 * Every section class only passes its texts, its view model and a row-building function to
 * `PlaybackSection`; the functions take a `ParameterRows`, which makes the controls. No function
 * here looks at the selected region: each builds its full list of rows, and which of them are
 * shown is decided elsewhere. Apart from the general section, the builders need nothing but the
 * `ParameterRows`.
 */
#include "ZQApplication/Inspectors/Region/Views/RegionInspectorSections.h"

#include "ZQApplication/Inspectors/Region/RegionParameterID.h"

namespace zq {
namespace {

using enum RegionParameterID;

Rows ReverseAndSpeedParameters(const ParameterRows& row) {
    return {
        row.toggle(reverse, localized("Reverse"), "reverse"),
        row.menu(speed, localized("Speed"), "speed"),
    };
}

// The original tempo comes from a shared helper, here with scrubbing switched off.
Rows TempoRelatedParameters(const ParameterRows& row) {
    return {
        row.toggle(followTempo, localized("Follow Tempo"), "followTempo"),
        row.menu(ondraAndFollowTempo, localized("Ondra & Follow"), "ondraAndFollowTempo"),
        originalTempoRow(row, originalTempo, /*scrubbingEnabled=*/false),
    };
}

// The three leading parameters are bound in advance by the general section's constructor, which
// leaves a function of `row` alone like the other builders. Their order must therefore match the
// order of the bound arguments there.
Rows generalRows(const std::shared_ptr<ColorPickerPopover>& picker,
                 const std::shared_ptr<PopoverPresentationViewModel>& presentation,
                 const std::shared_ptr<FocusViewModel>& focus, const ParameterRows& row) {
    Rows rows{
        row.text(name, localized("Name"), "name", {.focusViewModel = focus}),
        row.color(color, localized("Color"), "color", picker, {.popoverPresentationViewModel = presentation}),
        row.toggle(mute, localized("Mute"), "mute"),
        row.toggle(loop, localized("Loop"), "loop"),
        row.value(gain, localized("Gain"), "gain"),
        row.value(velocity, localized("Velocity Offset"), "velocityOffset"),
        transposeRow(row, transpose),
        row.value(fineTune, localized("Fine Tune"), "fineTune", {.dragStrategy = linearDrag()}),
        row.value(delay, localized("Delay"), "delay"),
    };
    // Captures `rows` by reference and copies the given rows to its end, so the order of the calls
    // below is the order of the list. Pitch source is added between two groups for that reason:
    // moving its call moves the row.
    const auto append = [&rows](const Rows& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    append(ReverseAndSpeedParameters(row));
    // The braces make a list of one row, so that a single row can go through the same helper as a
    // group.
    append({row.menu(pitchSource, localized("Pitch Source"), "pitchSource")});
    append(TempoRelatedParameters(row));
    append({
        row.menu(dynamics, localized("Dynamics"), "dynamics"),
        row.menu(gateTime, localized("Gate Time"), "gateTime"),
        row.toggle(clipLength, localized("Clip Length"), "clipLength"),
    });
    return rows;
}

// Labels such as "Style" and "Time" are the same in both fade sections; the third argument,
// `fadeInStyle` against `fadeOutStyle`, is what tells the rows apart.
Rows fadeStartRows(const ParameterRows& row) {
    return {
        row.menu(fadeInStyle, localized("Style"), "fadeInStyle"),
        row.value(fadeInTime, localized("Time"), "fadeInTime", {.accessibilityLabel = localized("Time")}),
        row.value(fadeInCurve, localized("Curve"), "fadeInCurve"),
    };
}

// Has one row more than the fade start: only the fade-out has a type, placed between time and
// curve.
Rows fadeEndRows(const ParameterRows& row) {
    return {
        row.menu(fadeOutStyle, localized("Style"), "fadeOutStyle"),
        row.value(fadeOutTime, localized("Time"), "fadeOutTime", {.accessibilityLabel = localized("Time")}),
        row.menu(fadeOutType, localized("Type"), "fadeOutType"),
        row.value(fadeOutCurve, localized("Curve"), "fadeOutCurve"),
    };
}

// None of these parameters is in a `RegionParameters` set, so changing those tables has no effect
// on these rows.
Rows spatialPlaybackRows(const ParameterRows& row) {
    return {
        row.menu(spatialPlaybackFormat, localized("Format"), "format"),
        row.toggle(spatialPlaybackVoiceIsolation, localized("Voice Isolation"), "voiceIsolation"),
        row.menu(spatialPlaybackMode, localized("Mode"), "mode"),
        row.value(spatialPlaybackAmbience, localized("Ambience Removal"), "ambienceRemoval"),
    };
}

// The lock row belongs with the position row, whose hint for the disabled state refers to it by
// its label. If the label "Lock Time Position" changes, the hint has to change with it. `isLength`
// marks the second clock as a duration rather than a point in time.
Rows detailsRows(const ParameterRows& row) {
    return {
        row.clock(position, localized("Position"), "position",
                  {.accessibilityDisabledHint = localized("Lock Time Position is on")}),
        row.clock(length, localized("Length"), "length", {.isLength = true}),
        row.toggle(lock, localized("Lock Time Position"), "lock"),
    };
}

} // namespace

// `std::bind_front` stores copies of the three shared pointers, so the picker and the two view
// models live at least as long as the stored builder. The call that is left takes just the
// `ParameterRows`.
RegionInspectorGeneralSectionView::RegionInspectorGeneralSectionView(
    std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows,
    std::shared_ptr<ColorPickerPopover> colorPickerPopover,
    std::shared_ptr<PopoverPresentationViewModel> popoverPresentationViewModel,
    std::shared_ptr<FocusViewModel> focusViewModel)
    : PlaybackSection(generalTexts, std::move(sectionViewModel), rows,
                      std::bind_front(generalRows, colorPickerPopover, popoverPresentationViewModel, focusViewModel),
                      CollapsibleSectionType::firstSection) {}

// The row builder is a template shared with other parameter types, so it must be instantiated for
// `RegionParameterID` before it can be bound. The bound string is a literal and therefore outlives
// the builder.
RegionInspectorQuantizeSectionView::RegionInspectorQuantizeSectionView(
    std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows)
    : PlaybackSection(quantizeTexts, std::move(sectionViewModel), rows,
                      std::bind_front(quantizeRows<RegionParameterID>, "quantize")) {}

// The three keys are the title and the texts for expanding and collapsing, in that order. The
// second argument of the title key is a note on the text, not part of it.
RegionInspectorFadeStartSectionView::RegionInspectorFadeStartSectionView(
    std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows)
    : PlaybackSection({LocalizedKey{"Fade Start", "Title of an inspector section"}, LocalizedKey{"Expand Fade Start"},
                       LocalizedKey{"Collapse Fade Start"}},
                      std::move(sectionViewModel), rows, fadeStartRows) {}

RegionInspectorFadeEndSectionView::RegionInspectorFadeEndSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                                     const ParameterRows& rows)
    : PlaybackSection({LocalizedKey{"Fade End", "Title of an inspector section"}, LocalizedKey{"Expand Fade End"},
                       LocalizedKey{"Collapse Fade End"}},
                      std::move(sectionViewModel), rows, fadeEndRows) {}

RegionInspectorSpatialPlaybackSectionView::RegionInspectorSpatialPlaybackSectionView(
    std::shared_ptr<InspectorSection> sectionViewModel, const ParameterRows& rows)
    : PlaybackSection({LocalizedKey{"Spatial Playback", "Title of an inspector section"},
                       LocalizedKey{"Expand Spatial Playback"}, LocalizedKey{"Collapse Spatial Playback"}},
                      std::move(sectionViewModel), rows, spatialPlaybackRows) {}

RegionInspectorDetailsSectionView::RegionInspectorDetailsSectionView(std::shared_ptr<InspectorSection> sectionViewModel,
                                                                     const ParameterRows& rows)
    : PlaybackSection({LocalizedKey{"Details", "Title of an inspector section"}, LocalizedKey{"Expand Details"},
                       LocalizedKey{"Collapse Details"}},
                      std::move(sectionViewModel), rows, detailsRows) {}

} // namespace zq
