#pragma once

#include "ZQApplication/Host/StepSequencer/StepSequencerTypes.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterData.h"

namespace zq {

/// The host's edit modes that the randomization popover treats specially.
namespace EditMode {
inline constexpr ZQStepSequencerEditMode velocity = 1;
inline constexpr ZQStepSequencerEditMode note = 5;
inline constexpr ZQStepSequencerEditMode noteOctave = 6;
inline constexpr ZQStepSequencerEditMode automationValue = 8;
inline constexpr ZQStepSequencerEditMode stepRate = 10;
inline constexpr ZQStepSequencerEditMode degree = 14;
inline constexpr ZQStepSequencerEditMode degreeOctave = 15;
inline constexpr ZQStepSequencerEditMode count = 16;
} // namespace EditMode

inline constexpr ZQStepSequencerValueRandomizationMode offsetValueMode{0};
inline constexpr ZQStepSequencerValueRandomizationMode rangeValueMode{1};

/// How the randomization popover presents one edit mode.
struct EditModeTraits {
    NumericFormatterType offsetFormatter;
    NumericFormatterType rangeFormatter;
    /// The popover's height without its buttons.
    int baseHeight;
    /// Its steps are on or off, and have no value to offset.
    bool isProbabilityOnly = false;
};

/// Stops the process for an edit mode that has no popover.
const EditModeTraits& editModeTraits(ZQStepSequencerEditMode editMode);

} // namespace zq
