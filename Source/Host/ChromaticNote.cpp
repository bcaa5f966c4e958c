/*
 * Converts between MIDI note numbers and note names. One string, indexed by pitch class, serves
 * both directions: `label` reads a letter by its index, and `noteNumber` searches for the letter
 * to get the index back.
 */
#include "ZQApplication/Host/ChromaticNote.h"

#include "ZQApplication/Platform/NumberFormat.h"

#include <array>
#include <cctype>

namespace zq {

namespace {

/// By pitch class; a blank stands for a black key.
constexpr std::string_view letters = "C D EF G A B";

} // namespace

ChromaticNote::ChromaticNote(Int midiValue, bool useSharp) : midiValue_(midiValue) {
    // Only black keys keep the flat flag, so a white key such as 60 compares equal whichever
    // spelling was asked for, while 61 does not.
    isSpelledFlat_ = !useSharp && letters[pitchClass()] == ' ';
}

Int ChromaticNote::octave(Octave::MiddleC middleC) const {
    // Division truncates towards zero, so negative notes need one octave less unless they divide
    // evenly: -1 gives 0 - 1 = -1, and -12 gives -1 - 0.
    const Int octavesAboveNoteZero = midiValue_ / 12 - (midiValue_ % 12 < 0 ? 1 : 0);
    return octavesAboveNoteZero + ZQNoteFormatter::startOctave + rawValue(middleC) - rawValue(Octave::MiddleC::c3);
}

std::string ChromaticNote::label() const {
    const Int position = pitchClass();
    if (letters[position] != ' ')
        return {letters[position]};
    return isSpelledFlat_ ? letters[position + 1] + std::string("♭") : letters[position - 1] + std::string("♯");
}

std::string ChromaticNote::labelWithOctave(Octave::MiddleC middleC, const std::string& divider) const {
    return label() + divider + std::to_string(octave(middleC));
}

std::string ZQNoteFormatter::noteName(Int midiValue, bool useFlats, bool includeOctave) {
    const ChromaticNote note(midiValue, !useFlats);
    return includeOctave ? note.labelWithOctave() : note.label();
}

std::optional<Int> ZQNoteFormatter::noteNumber(std::string_view name) {
    // A blank would otherwise match a black key's placeholder in `letters`.
    if (name.empty() || name.front() == ' ')
        return std::nullopt;
    const auto position = letters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(name.front()))));
    if (position == letters.npos)
        return std::nullopt;
    name.remove_prefix(1);

    Int pitch = saturate<Int>(position);
    constexpr std::array<std::pair<std::string_view, int>, 4> accidentals{{{"#", 1}, {"♯", 1}, {"b", -1}, {"♭", -1}}};
    for (const auto& [sign, offset] : accidentals) {
        if (name.starts_with(sign)) {
            name.remove_prefix(sign.size());
            // The pitch may leave 0 to 11, which carries into the next octave: "Cb3" gives (3 + 2)
            // * 12 - 1 = 59.
            pitch += offset;
            break;
        }
    }

    const auto octave = parseInteger(name);
    if (!octave)
        return std::nullopt;
    return saturatingAdd(saturatingMultiply(saturatingSubtract(*octave, startOctave), 12), pitch);
}

} // namespace zq
