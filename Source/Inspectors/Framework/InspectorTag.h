#pragma once

#include "ZQApplication/Platform/Cases.h"
#include "ZQApplication/Platform/Json.h"

#include <string_view>

namespace zq {

/// The kinds of inspector. `unknown` is the kind of the null objects and also stands for "no kind".
enum class InspectorTag {
    track,
    region,
    regionDefaultValues,
    takeFolder,
    take,
    scene,
    cell,
    cellDefaultValues,
    regionInCell,
    midiEvent,
    automationEvent,
    pattern,
    row,
    step,
    globalTrackEvent,
    group,
    chord,
    chordGroup,
    chordGroupSingleChord,
    unknown,
};

constexpr InspectorTag lastCase(InspectorTag) {
    return InspectorTag::unknown;
}

/// The enumerator's own name, which is also its key in stored data.
std::string_view caseName(InspectorTag tag);

/// The stored form: `{"regionDefaultValues": {}}`.
Json encode(InspectorTag tag);
/// Members that name no kind are ignored. Throws `DecodingError` unless exactly one is left and it holds an object.
InspectorTag decodeInspectorTag(const Json& json);

} // namespace zq
