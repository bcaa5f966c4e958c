/*
 * Builds the predefined units from localized texts: a short label to show and a longer one to
 * speak, each with a singular form. A singular that is not given falls back to the plural in the
 * constructor, so each unit passes only the forms that differ.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterUnit.h"

#include "ZQApplication/Platform/Bundle.h"

namespace zq {

ParameterUnit ParameterUnit::milliseconds() {
    // `std::nullopt` skips the singular label while still giving the spoken one. Before
    // translation, 1 shows "ms" and is spoken as "millisecond", and 5 shows "ms" and is spoken as
    // "milliseconds".
    return {localized("ms", "milliseconds unit of measure"),
            localized("milliseconds", "milliseconds unit of meassure for Narrel"), std::nullopt,
            localized("millisecond", "Singular form of milliseconds unit of meassure for Narrel")};
}

ParameterUnit ParameterUnit::seconds() {
    return {localized("s", "seconds unit of measure"), localized("seconds", "seconds unit of meassure for Narrel"),
            std::nullopt, localized("second", "Singular form of seconds unit of meassure for Narrel")};
}

ParameterUnit ParameterUnit::ticks() {
    return {localized("tk", "ticks unit of measure"), localized("ticks", "ticks unit of meassure for Narrel"),
            std::nullopt, localized("tick", "Singular form of ticks unit of meassure for Narrel")};
}

ParameterUnit ParameterUnit::semitones() {
    return {localized("st", "Semitone unit of measure"),
            localized("semitones", "Semitones unit of meassure for Narrel"), std::nullopt,
            localized("semitone", "Singular form of semitones unit of meassure for Narrel")};
}

ParameterUnit ParameterUnit::cent() {
    // No singulars are given, so both forms have the same texts.
    return {localized("ct", "Cent unit of measure"), localized("cent", "Cent unit of meassure for Narrel")};
}

ParameterUnit ParameterUnit::bpm() {
    return {localized("BPM", "Beats per minute unit of measure"),
            localized("beats per minute", "Beats per minute unit of measure for Narrel"), std::nullopt,
            localized("beat per minute", "Singular form of beats per minute unit of measure for Narrel")};
}

ParameterUnit ParameterUnit::dB() {
    return {localized("dB", "Decibel unit of measure"), localized("dB", "Decibel unit of measure for Narrel")};
}

ParameterUnit ParameterUnit::steps() {
    // The one unit whose visible label changes too: "step" for 1 or -1, otherwise "steps".
    return {localized("steps", "steps unit of measure"), localized("steps", "Steps unit of measure for Narrel"),
            localized("step", "Singular form of steps unit of measure"),
            localized("step", "Singular form of steps unit of measure for Narrel")};
}

} // namespace zq
