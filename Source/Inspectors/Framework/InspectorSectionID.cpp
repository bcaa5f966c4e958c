/*
 * Turns a section id into its name by using the raw value as an index into a fixed table.
 */
#include "ZQApplication/Inspectors/Framework/InspectorSectionID.h"

#include <array>

namespace zq {

namespace {

// Position must equal raw value: step_Playback is 23 and so is the 24th entry. The size is 24 + 1
// = 25, and a missing entry would leave an empty name at the end.
constexpr std::array<std::string_view, rawValue(InspectorSectionID::step_Repeats) + 1> caseNames{
    "track_General",
    "track_More",
    "region_General",
    "region_Quantize",
    "region_FadeStart",
    "region_FadeEnd",
    "region_SpatialPlayback",
    "region_Details",
    "cell_General",
    "cell_Quantize",
    "cell_Play",
    "cell_More",
    "scene_Play",
    "pattern_General",
    "row_General",
    "step_General",
    "midiEvent_TimeQuantize",
    "midiEvent_ScaleQuantize",
    "midiEvent_Details",
    "automationEvent_General",
    "globalTrackEvent_General",
    "group_General",
    "nullObject",
    "step_Playback",
    "step_Repeats",
};

} // namespace

std::string_view caseName(InspectorSectionID id) {
    // A value outside the table gives a null pointer, and with it an empty name.
    const auto* name = elementAt(caseNames, rawValue(id));
    return name ? *name : std::string_view();
}

} // namespace zq
