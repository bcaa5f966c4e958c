/*
 * Composes the property panes for a chord and for a chord group out of rows made from the
 * inspector's parameter view models and its controller.
 */
#include "ExampleHost/Windows/Chords/ChordPanes.h"

#include "ZQApplication/Inspectors/Chord/ChordParameterID.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Form.h"

#include <QScrollArea>

namespace zq::example {

namespace {

// The enumerators are looked up by name in ID, so an enum used here must have color, loop,
// position and length, or the template does not compile. Their numeric values may differ between
// the two enums.
template <class ID>
QWidget* placementSection(const ParameterRows& row, const std::shared_ptr<ColorPickerPopover>& colorPicker) {
    return formSection({
        row.color(ID::color, "Color", "color", colorPicker),
        row.toggle(ID::loop, "Loop", "loop"),
        row.clock(ID::position, "Position", "position"),
        row.clock(ID::length, "Length", "length", {.isLength = true}),
    });
}

} // namespace

QWidget* chordPane(const Inspector& inspector, const std::shared_ptr<ColorPickerPopover>& colorPicker) {
    using enum ChordParameterID;
    const ParameterRows row{inspector.viewModel->parameterListViewModel, inspector.controller};
    return scrollView(form({
        formSection({
            row.text(name, "Chord", "chordName"),
            row.menu(rootNote, "Root Note", "rootNote"),
            row.menu(bassNote, "Bass Note", "bassNote"),
            row.menu(scale, "Scale", "scale"),
        }),
        placementSection<ChordParameterID>(row, colorPicker),
    }));
}

QWidget* chordGroupPane(const Inspector& inspector, const std::shared_ptr<ColorPickerPopover>& colorPicker) {
    // A group has no name or harmony rows in its pane, so the section shared with chords is all
    // there is.
    const ParameterRows row{inspector.viewModel->parameterListViewModel, inspector.controller};
    return scrollView(form({placementSection<ChordGroupParameterID>(row, colorPicker)}));
}

} // namespace zq::example
