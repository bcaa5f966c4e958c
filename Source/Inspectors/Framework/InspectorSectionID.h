/*
 * Gives each section a fixed number and marks the last one through an overload chosen by the
 * enum's type.
 */
#pragma once

#include "ZQApplication/Platform/Cases.h"

#include <string_view>

namespace zq {

/// The raw values are stored by the host: add new sections at the end.
enum class InspectorSectionID {
    track_General = 0,
    track_More = 1,
    region_General = 2,
    region_Quantize = 3,
    region_FadeStart = 4,
    region_FadeEnd = 5,
    region_SpatialPlayback = 6,
    region_Details = 7,
    cell_General = 8,
    cell_Quantize = 9,
    cell_Play = 10,
    cell_More = 11,
    scene_Play = 12,
    pattern_General = 13,
    row_General = 14,
    step_General = 15,
    midiEvent_TimeQuantize = 16,
    midiEvent_ScaleQuantize = 17,
    midiEvent_Details = 18,
    automationEvent_General = 19,
    globalTrackEvent_General = 20,
    group_General = 21,
    // Not the last value: the cases after it are ordinary sections, so it cannot serve as an upper
    // bound.
    nullObject = 22,
    step_Playback = 23,
    step_Repeats = 24,
};

// The argument is unused and only picks the overload for this enum. A new last section has to be
// returned here, and the size of the name table has to follow it.
constexpr InspectorSectionID lastCase(InspectorSectionID) {
    return InspectorSectionID::step_Repeats;
}

std::string_view caseName(InspectorSectionID id);

} // namespace zq
