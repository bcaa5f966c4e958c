/*
 * Keeps one list of sections for each kind of inspector and moves their state in and out of JSON.
 * Lookups hand out shared pointers to the stored objects, so a change made through one of them is
 * what the next encode writes. Decode yields a separate repository with its own objects, and
 * copyInspectorSections can carry its expanded flags over to the objects already in use. The order
 * within a list is kept through lookup, encode and decode.
 */
#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"

namespace zq {

namespace {

constexpr const char* storageKey = "inspectorSections";

// Kinds without an entry here, such as take, pattern and row, have no sections by default.
InspectorSectionRepository::Table defaultTable() {
    using enum InspectorSectionID;
    const auto collapsed = [](InspectorSectionID id, const char* name, const char* identifier) {
        return std::make_shared<InspectorSection>(id, name, identifier, false);
    };
    const auto expanded = [](InspectorSectionID id, const char* name, const char* identifier) {
        return std::make_shared<InspectorSection>(id, name, identifier, true);
    };
    // A function and not a shared list: each call makes new objects, so closing Quantize for a
    // region leaves the one for the region defaults as it was.
    const auto regionSections = [&]() -> InspectorSections {
        return {
            collapsed(region_General, "General", "general"),
            expanded(region_Quantize, "Quantize", "quantize"),
            collapsed(region_FadeStart, "Fade Start", "fadeStart"),
            collapsed(region_FadeEnd, "Fade End", "fadeEnd"),
            collapsed(region_SpatialPlayback, "Spatial Playback", "spatialPlayback"),
            collapsed(region_Details, "Details", "details"),
        };
    };
    const auto cellSections = [&]() -> InspectorSections {
        return {
            collapsed(cell_General, "General", "general"),
            collapsed(cell_Quantize, "Quantize", "quantize"),
            collapsed(cell_Play, "Play", "play"),
            collapsed(cell_More, "More", "more"),
        };
    };

    InspectorSectionRepository::Table table;
    table[InspectorTag::track] = {expanded(track_General, "General", "general"), collapsed(track_More, "More", "more")};
    table[InspectorTag::region] = regionSections();
    table[InspectorTag::regionDefaultValues] = regionSections();
    table[InspectorTag::scene] = {expanded(scene_Play, "Play", "play")};
    table[InspectorTag::cell] = cellSections();
    table[InspectorTag::cellDefaultValues] = cellSections();
    table[InspectorTag::midiEvent] = {
        expanded(midiEvent_TimeQuantize, "TimeQuantize", "timeQuantize"),
        expanded(midiEvent_ScaleQuantize, "ScaleQuantize", "scaleQuantize"),
        expanded(midiEvent_Details, "Details", "details"),
    };
    table[InspectorTag::automationEvent] = {expanded(automationEvent_General, "General", "general")};
    table[InspectorTag::globalTrackEvent] = {expanded(globalTrackEvent_General, "General", "general")};
    // List order is independent of the ids: Playback has the id 23 and still comes before General
    // with 15.
    table[InspectorTag::step] = {
        expanded(step_Playback, "Playback", "playback"),
        collapsed(step_General, "General", "general"),
        collapsed(step_Repeats, "Repeats", "repeats"),
    };
    table[InspectorTag::group] = {expanded(group_General, "General", "general")};
    return table;
}

} // namespace

// Only a missing table brings in the defaults; an empty one is kept as it is.
InspectorSectionRepository::InspectorSectionRepository(std::optional<Table> inspectorSections)
    : inspectorSections_(inspectorSections ? std::move(*inspectorSections) : defaultTable()) {}

// The list is a copy, but its pointers lead to the repository's own sections. Adding to the list
// changes nothing here, while setting isExpanded on an element does.
InspectorSections InspectorSectionRepository::sections(const InspectorIdentifier& inspector) const {
    const auto entry = inspectorSections_.find(inspector.tag);
    return entry != inspectorSections_.end() ? entry->second : InspectorSections();
}

std::shared_ptr<InspectorSection> InspectorSectionRepository::section(InspectorSectionID id,
                                                                      const InspectorIdentifier& ofInspector) const {
    return findSection(sections(ofInspector), id);
}

// Flags are written into the existing objects, so views that hold them stay connected. Kinds and
// sections missing from the source keep their state. If the source has region_Details open and
// this one has it closed, it ends up open, with its name, identifier and visibility untouched.
void InspectorSectionRepository::copyInspectorSections(const InspectorSectionRepository& from) {
    for (const auto& [tag, sources] : from.inspectorSections_) {
        const auto own = inspectorSections_.find(tag);
        if (own == inspectorSections_.end())
            continue;
        // A section that only the source has is copied into a null section, which nobody sees.
        for (const auto& source : sources)
            findSection(own->second, source->id)->isExpanded = source->isExpanded();
    }
}

Json InspectorSectionRepository::encode() const {
    Json::Array pairs;
    // The map is sorted by the enumerators' order, so track comes first whatever the order of
    // insertion. The default table has 11 kinds and gives 22 elements.
    for (const auto& [tag, sections] : inspectorSections_) {
        Json::Array list;
        for (const auto& section : sections)
            list.push_back(section->encode());
        // The qualifier is needed because the member encode hides the free function.
        pairs.push_back(zq::encode(tag));
        pairs.emplace_back(std::move(list));
    }
    return Json(Json::Object{{storageKey, Json(std::move(pairs))}});
}

InspectorSectionRepository InspectorSectionRepository::decode(const Json& json) {
    const Json::Array& pairs = json.member(storageKey).asArray();
    // Checked before the loop, which reads index + 1: with three elements the last round would
    // read past the end.
    if (pairs.size() % 2 != 0)
        throw DecodingError("Expected pairs of an inspector kind and its sections.");
    Table table;
    for (std::size_t index = 0; index < pairs.size(); index += 2) {
        const InspectorTag tag = decodeInspectorTag(pairs[index]);
        InspectorSections sections;
        for (const Json& section : pairs[index + 1].asArray())
            sections.push_back(InspectorSection::decode(section));
        // If a kind occurs twice, the later list replaces the earlier one.
        table[tag] = std::move(sections);
    }
    // An empty array gives an empty repository and not the defaults, since a table is passed in
    // either case.
    return InspectorSectionRepository(std::move(table));
}

} // namespace zq
