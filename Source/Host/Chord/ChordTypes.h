#pragma once

#include <cstdint>

namespace zq {

/// How a pitch is spelled.
enum class TEnh : std::uint8_t { flat, natural, sharp };

/// A note name without an octave.
struct KeyEnhValue {
    /// As a root note, it means that there is no chord.
    static const KeyEnhValue noChordForce;

    std::int32_t keyNr = 0;
    TEnh enh = TEnh::natural;

    bool operator==(const KeyEnhValue&) const = default;
};

inline constexpr KeyEnhValue KeyEnhValue::noChordForce{15, TEnh::natural};

struct ScaleValue {
    KeyEnhValue root{};
    /// One bit for each semitone above the root.
    std::uint32_t semitones = 0;
    bool isAutomatic = false;

    bool operator==(const ScaleValue&) const = default;
};

enum class TDialogChordType : std::uint8_t { none, maj, min, aug, dim, sus4, sus2, drone5 = 8 };

enum class TDialogChordOption : std::uint8_t {
    flat5 = 1,
    sharp5,
    sixth,
    seventh,
    major7,
    flat9,
    ninth,
    sharp9,
    eleventh,
    sharp11,
    flat13,
    thirteenth,
};

enum class TDialogElementStatus : std::uint8_t { hidden = 1, disabled, off, on };
enum class TButtonTitleID : std::uint8_t { standard = 1, alternative };

template <class Kind>
struct TDialogElementWithStatus {
    Kind Element{};
    TDialogElementStatus Status = TDialogElementStatus::off;
    TButtonTitleID ButtonTitleID = TButtonTitleID::standard;

    bool operator==(const TDialogElementWithStatus&) const = default;
};

using TDialogChordTypeWithStatus = TDialogElementWithStatus<TDialogChordType>;
using TDialogChordOptionWithStatus = TDialogElementWithStatus<TDialogChordOption>;

/// What the host is asked about for mixed and disabled state.
enum class THarmonyParamID : std::int32_t { name = 1, rootNote, bassNote = 4, scale, position = 7, length };
enum class TChordGroupParamID : std::int64_t { color, loop, position, length };

} // namespace zq
