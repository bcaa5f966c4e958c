/*
 * Builds the table of presets with their localised titles and looks them up by id or title, and
 * also finds and names the mixed group in a list of tracks.
 */
#include "ZQApplication/StemSeparation/StSpPresets.h"

namespace zq {

namespace {

std::vector<StSpPreset> makeEntries(const SourceSeparationTexts& texts) {
    using enum SourceSeparationPreset;
    using enum SourceSeparationStem;
    const auto entry = [&](SourceSeparationPreset id, TrackGroups tracks) {
        return StSpPreset{id, texts.titleForPreset(id), std::move(tracks)};
    };
    // Order matters, both of the groups and within them: the controller finds the matching preset
    // by comparing whole track lists for equality.
    return {
        entry(aCapella, {{vocals}}),
        entry(instrumental, {instrumentalStems}),
        entry(vocalsInstrumental, {{vocals}, instrumentalStems}),
        entry(vocalsDrumsHarmonics, {{vocals}, {drums}, {bass, guitar, piano, other}}),
        entry(vocalsDrumsBassHarmonics, {{vocals}, {drums}, {bass}, {guitar, piano, other}}),
        entry(allSingleStems, {{vocals}, {drums}, {bass}, {guitar}, {piano}, {other}}),
    };
}

} // namespace

StSpPresets::StSpPresets(const SourceSeparationTexts& texts) : entries(makeEntries(texts)) {}

const StSpPreset& StSpPresets::preset(SourceSeparationPreset id) const {
    const auto found = std::ranges::find(entries, id, &StSpPreset::id);
    // The fallback calls this method again and ends only because `allSingleStems` is in the table;
    // without that entry it would recurse forever.
    return found == entries.end() ? preset(SourceSeparationPreset::allSingleStems) : *found;
}

std::optional<StSpPreset> StSpPresets::preset(const std::string& title) const {
    // Titles must match exactly, and if two were equal the earlier entry would win.
    const auto found = std::ranges::find(entries, title, &StSpPreset::title);
    return found == entries.end() ? std::nullopt : std::optional(*found);
}

std::vector<SourceSeparationStem> firstMultiStemGroup(const TrackGroups& tracks) {
    const auto found = std::ranges::find_if(tracks, [](const auto& group) { return group.size() > 1; });
    return found == tracks.end() ? std::vector<SourceSeparationStem>() : *found;
}

std::string stemGroupTitle(const std::vector<SourceSeparationStem>& stems, const SourceSeparationTexts& texts) {
    // The comparison depends on order and needs all five stems. {bass, guitar, piano, other} lacks
    // the drums and gets the submix title, as does an empty list.
    return stems == instrumentalStems ? texts.titleForPreset(SourceSeparationPreset::instrumental) : texts.submix();
}

} // namespace zq
