#pragma once

#include "ZQApplication/Host/Chord/ChordTypes.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zq::example {

/// What a chord name says, such as "Am7", "C7b9", "Cadd9" or "D/F#". A 9 brings the seventh with it, an 11 or a 13
/// the ninth as well, "maj" the major seventh, and "add" only the note it names; "N.C." is no chord. A name that the
/// buttons could not build is refused. What `name()` writes, `parse()` reads back.
struct Harmony {
    KeyEnhValue root = KeyEnhValue::noChordForce;
    TDialogChordType type = TDialogChordType::maj;
    std::set<TDialogChordOption> options;
    /// Absent while the root is in the bass.
    std::optional<KeyEnhValue> bass;

    static std::optional<Harmony> parse(std::string_view name);
    /// From pitch classes in the order they were played; the first that fits is taken for the root.
    static std::optional<Harmony> recognize(const std::vector<int>& pitchClasses);

    bool isChord() const { return root != KeyEnhValue::noChordForce; }
    /// Empty when it is no chord.
    std::string name() const;
    std::string spokenName() const;
    /// The names of its notes, from the root up, each spelled by its degree: C minor is "C E♭ G".
    std::string notes() const;
    /// How far above the root each of its notes lies, in semitones from 0 to 11; the bass is not among them.
    std::set<int> intervals() const;
    /// The root in any spelling leaves the bass out.
    void setBass(KeyEnhValue note);

    /// Drops the options that cannot stand beside it.
    void add(TDialogChordOption option);
    /// Drops the options that the type does not allow.
    void setType(TDialogChordType newType);
    TDialogChordOptionWithStatus status(TDialogChordOption option) const;

    bool operator==(const Harmony&) const = default;
};

/// Every spelling with at most one accidental on a black key, from C up.
const std::vector<KeyEnhValue>& noteSpellings();
std::string noteName(KeyEnhValue note);
std::vector<TDialogChordOption> allChordOptions();

} // namespace zq::example
