/*
 * Names the parameters of the two chord stores and gives the last case of each enum through an
 * overload chosen by type.
 */
#pragma once

namespace zq {

enum class ChordParameterID {
    name,
    rootNote,
    bassNote,
    scale,
    useMidiInput,
    useMidiInputAction,
    stopMidiInputAction,
    previewChord,
    position,
    length,
    chordTypeMaj,
    chordTypeMin,
    chordTypeSus2,
    chordTypeSus4,
    chordTypeDrone5,
    chordTypeAug,
    chordTypeDim,
    chordTypeDrone5UseAlternative,
    extensionFlat5,
    extensionSharp5,
    extension6,
    extension7,
    extensionMaj7,
    extensionFlat9,
    extension9,
    extensionSharp9,
    extension11,
    extensionSharp11,
    extensionFlat13,
    extension13,
    extension6UseAlternative,
    count,
    color,
    loop,
    /// Never shown. It changes with every update, so that a view can tell that there was one.
    updateToggle,
};

// The argument's value is ignored. A case added after the last one must be returned here instead.
constexpr ChordParameterID lastCase(ChordParameterID) {
    return ChordParameterID::updateToggle;
}

// `mapChordGroupParameters` is written for either enum, so these five names must exist in
// `ChordParameterID` too.
enum class ChordGroupParameterID { count, color, loop, position, length };

constexpr ChordGroupParameterID lastCase(ChordGroupParameterID) {
    return ChordGroupParameterID::length;
}

} // namespace zq
