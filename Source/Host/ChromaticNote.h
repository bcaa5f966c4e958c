#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <optional>
#include <string>
#include <string_view>

namespace zq {

struct Octave {
    /// What MIDI note 60 is called. The inspectors call it C3.
    enum class MiddleC { c2, c3, c4 };
};

/// A pitch with its spelling.
class ChromaticNote {
public:
    ChromaticNote() = default;
    explicit ChromaticNote(Int midiValue, bool useSharp = true);

    Int midi() const { return midiValue_; }
    /// From 0 for C to 11 for B.
    Int pitchClass() const { return (midiValue_ % 12 + 12) % 12; }
    Int octave(Octave::MiddleC middleC = Octave::MiddleC::c3) const;

    /// As in "F♯".
    std::string label() const;
    std::string labelWithOctave(Octave::MiddleC middleC = Octave::MiddleC::c3, const std::string& divider = {}) const;

    bool operator==(const ChromaticNote&) const = default;

private:
    Int midiValue_ = 0;
    bool isSpelledFlat_ = false;
};

/// Note names for MIDI note numbers, with 60 as C3.
struct ZQNoteFormatter {
    /// The octave of note 0.
    static constexpr Int startOctave = -2;

    static std::string noteName(Int midiValue, bool useFlats = false, bool includeOctave = true);
    /// Reads a name with its octave, such as "C3", "f#-1" or "B♭4".
    static std::optional<Int> noteNumber(std::string_view name);
};

} // namespace zq
