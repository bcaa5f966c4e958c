#pragma once

#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// What the pages of an assignment show and edit.
enum class MIDILearnAssignmentParameterID : Int {
    orvidControlHeader,
    orvidControlSubheader,
    midiControlHeader,
    midiControlHeaderLong,
    midiControlSubheader,
    midiControllerName,
    midiControllerViewHeader,
    midiControllerPort,
    midiControlNamePlaceholder,
    midiFeedback,
    midiFeedbackText,
    maxMIDIValue,
    trackNumber,
    trackModeIsFocusedTrack,
    trackModeIsPinnedToTrack,
    midiBehavior,
    continuousRangeExplanation,
    relativeFormat,
    relativeFormatExplanation,
    paramValuesUnavailable,
    paramMin,
    /// Takes a typed low end in the parameter's own units; it always reads empty.
    paramMinValueString,
    paramMax,
    paramMaxValueString,
    /// The one value that a "set value" behaviour sets.
    paramMinForSetValue,
    useGlobalResolution,
    globalResolution,
    orvidBehavior,
    /// The raw value of `orvidBehavior`, as a number with the formatter `index`.
    selectedOrvidBehavior,
    incrementBy,
    keyRepeat,
    invert,
    triggerOrvidDestinationText,
    wrapAround,
    hasDiscreteValues,
    paramMinDiscreteValue,
    paramMaxDiscreteValue,
    gameControllerButton,
};

constexpr MIDILearnAssignmentParameterID lastCase(MIDILearnAssignmentParameterID) {
    return MIDILearnAssignmentParameterID::gameControllerButton;
}

} // namespace zq
