/*
 * Answers how the randomization popover presents an edit mode, from a constant table indexed by
 * the mode's number.
 */
#include "ZQApplication/StepSequencer/EditModeTraits.h"

#include "ZQApplication/Platform/Assert.h"

namespace zq {

const EditModeTraits& editModeTraits(ZQStepSequencerEditMode editMode) {
    using enum NumericFormatterType;
    // A row's position is its mode's number, so rows must not be reordered. Mode 5, for example,
    // gives percentage, note and 147. Where the last field is left out it is false.
    static constexpr EditModeTraits traits[EditMode::count] = {
        /*  0 */ {none, none, 108, true},
        /*  1 */ {percentage, none, 147},
        /*  2 */ {none, none, 200},
        /*  3 */ {percentage, percentage, 147},
        /*  4 */ {percentage, none, 147},
        /*  5 */ {percentage, note, 147},
        /*  6 */ {none, none, 147},
        /*  7 */ {percentage, percentage, 147},
        /*  8 */ {percentage, percentage, 147},
        /*  9 */ {percentage, percentage, 147},
        /* 10 */ {percentage, customOnly, 147},
        /* 11 */ {none, none, 147},
        /* 12 */ {none, none, 108, true},
        /* 13 */ {none, none, 108, true},
        /* 14 */ {none, customOnly, 147},
        /* 15 */ {none, none, 147},
    };
    // Has to precede the lookup: 15 is the last row, and 16 stops here.
    if (editMode >= EditMode::count)
        fatalError("Invalid edit mode");
    return traits[editMode];
}

} // namespace zq
