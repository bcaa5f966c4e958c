/*
 * Builds the rows that edit the selected chords. Two tables describe the chord buttons, and each
 * becomes a grid wrapped in a row of its own. Edits leave by two routes: colour, loop and root
 * note use the plain update controller, while the grids, bass note and scale use the popover's
 * own. The bass note's parameter also decides whether the grid rows are visible.
 */
#include "ZQApplication/Inspectors/Chord/Views/ChordPopoverCommonView.h"

#include "ZQApplication/Inspectors/Chord/Views/ButtonGridView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/Builder/ParameterRows.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

namespace zq {

namespace {

using enum ChordParameterID;
using Buttons = std::vector<ButtonGridView::ButtonModel>;

// An entry holds the parameter, the drawn label and the spoken one, then optionally the same for
// its second meaning. The drone entry reads "5" until chordTypeDrone5UseAlternative is on, then
// "No3". Entries with three values leave the optional members empty. Only the spoken labels are
// localized.
Buttons chordTypes() {
    return {
        {chordTypeMaj, "Maj", localized("Major")},
        {chordTypeMin, "Min", localized("Minor")},
        {chordTypeSus2, "Sus2", localized("Sus 2")},
        {chordTypeSus4, "Sus4", localized("Sus 4")},
        {chordTypeDrone5, "5", localized("5"), chordTypeDrone5UseAlternative, "No3", localized("no three")},
        {chordTypeAug, "Aug", localized("Augmented")},
        {chordTypeDim, "Dim", localized("Diminished")},
    };
}

// The entry for 6 keeps the one id extension6 under both labels, "6" and "dim7";
// extension6UseAlternative only selects the label.
Buttons extensionButtons() {
    return {
        {extensionFlat5, "♭5", localized("♭5")},
        {extensionSharp5, "♯5", localized("♯5")},
        {extension6, "6", localized("6"), extension6UseAlternative, "dim7", localized("diminished 7")},
        {extension7, "7", localized("7")},
        {extensionMaj7, "maj7", localized("major 7")},
        {extensionFlat9, "♭9", localized("♭9")},
        {extension9, "9", localized("9")},
        {extensionSharp9, "♯9", localized("♯9")},
        {extension11, "11", localized("11")},
        {extensionSharp11, "♯11", localized("♯11")},
        {extensionFlat13, "♭13", localized("♭13")},
        {extension13, "13", localized("13")},
    };
}

/// Above and below a grid, inside its row. The grid keeps no room at its edges, so it is its row that stands clear of
/// the dividers, as the other rows' controls do.
constexpr int gridRowInset = 6;

// The closure shares ownership of the parameter, so the parameter lives as long as the binding
// does. The row is held as a plain pointer, and the binding is attached to that same row.
QWidget* gridRow(QWidget* grid, const std::shared_ptr<ParameterViewModel>& parameterForVisibilityCheck) {
    QWidget* row = vStack({grid}, {.spacing = 0, .padding = {0, gridRowInset}});
    // Hidden with its grid, so that it leaves no gap and no divider.
    return bound(row, {parameterForVisibilityCheck.get()},
                 [row, parameter = parameterForVisibilityCheck] { isVisible(*row, parameter->isVisible()); });
}

} // namespace

ChordPopoverCommonView::ChordPopoverCommonView(
    const std::shared_ptr<ParameterListViewModel>& viewModel,
    const std::shared_ptr<ParameterUpdateController>& controller,
    const std::shared_ptr<ChordPopoverUpdateController>& chordPopoverUpdateController,
    const std::shared_ptr<ColorPickerPopover>& colorPickerPopover) {
    const ParameterRows row{viewModel, controller};
    // Captures the constructor's arguments by reference, so it may be called only while the
    // constructor runs, as in setRows below. Stored for later, it would refer to arguments that
    // are gone.
    const auto grid = [&](const Buttons& buttons, const std::string& label, const char* identifier,
                          const char* quickHelp) {
        // One parameter answers for a whole grid, so the types and the extensions appear and
        // disappear together, whatever the single buttons' parameters say.
        const auto bass = viewModel->parameter(bassNote);
        return gridRow(
            quickHelpID(new ButtonGridView(buttons, *viewModel, chordPopoverUpdateController, bass, label, identifier),
                        quickHelp),
            bass);
    };
    // A menu whose changes go through the controller that was given the name parameter and the
    // name field's text. A plain row.menu, as the root note has, would bypass that controller.
    const auto menuAfterName = [&](ChordParameterID id, const std::string& label, const char* identifier) {
        return new SelectablePropertyView(label, viewModel->parameter(id), chordPopoverUpdateController, identifier);
    };
    setRows({
        row.color(color, localized("Color"), "color", colorPickerPopover, {.canResetColor = false}),
        row.toggle(loop, localized("Loop"), "loop"),
        quickHelpID(row.menu(rootNote, localized("Root Note"), "rootNoteMenu"), "ARR_091_RootNoteMenu"),
        grid(chordTypes(), localized("Chord Types"), "typesGrid", "ARR_092_ChordTypeButtons"),
        grid(extensionButtons(), localized("Extensions"), "extensionsGrid", "ARR_093_ChordExtensionsButtons"),
        quickHelpID(menuAfterName(bassNote, localized("Bass Note"), "bassNoteMenu"), "ARR_094_BassNoteMenu"),
        quickHelpID(menuAfterName(scale, localized("Scale"), "scaleMenu"), "ARR_095_ChordScaleMenu"),
    });
    listRowBackgroudOnPeltaOSOnly(this, environment(*this, popoverCellColor));
}

} // namespace zq
