/*
 * Converts between inspector kinds, their names and the JSON object whose key is the name.
 * Encoding and decoding use the same names, so renaming an entry makes stored data with the old
 * key unreadable.
 */
#include "ZQApplication/Inspectors/Framework/InspectorTag.h"

#include <array>

namespace zq {

std::string_view caseName(InspectorTag tag) {
    // Entries must follow the enumerators' order, because the raw value is the index.
    static constexpr std::array<std::string_view, rawValue(InspectorTag::unknown) + 1> names{
        "track",
        "region",
        "regionDefaultValues",
        "takeFolder",
        "take",
        "scene",
        "cell",
        "cellDefaultValues",
        "regionInCell",
        "midiEvent",
        "automationEvent",
        "pattern",
        "row",
        "step",
        "globalTrackEvent",
        "group",
        "chord",
        "chordGroup",
        "chordGroupSingleChord",
        "unknown",
    };
    const auto* name = elementAt(names, rawValue(tag));
    // A value outside the table gets the last name, unknown, so encode has a key for it.
    return name ? *name : names.back();
}

Json encode(InspectorTag tag) {
    return Json(Json::Object{{std::string(caseName(tag)), Json(Json::Object())}});
}

InspectorTag decodeInspectorTag(const Json& json) {
    const Json::Object& members = json.asObject();
    std::vector<InspectorTag> named;
    // The search goes by known names and not by the object's keys: region with an unfamiliar key
    // beside it gives one match, while region with cell gives two and fails below.
    std::ranges::copy_if(allCases<InspectorTag>(), std::back_inserter(named),
                         [&](InspectorTag tag) { return members.contains(std::string(caseName(tag))); });
    if (named.size() != 1)
        throw DecodingError("Invalid number of keys found, expected one.");
    // The content carries nothing, but it has to be an object.
    json.member(std::string(caseName(named.front()))).asObject();
    return named.front();
}

} // namespace zq
