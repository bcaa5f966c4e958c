/*
 * Holds the six stems of the sheet with their two flags and works out from them which tracks a
 * separation will yield. Each list is filtered afresh from `stems` when asked for, so nothing here
 * has to be kept in step. The lists share the stem objects, so a change made through one shows in
 * the others.
 */
#include "ZQApplication/StemSeparation/StSpViewModel.h"

namespace zq {

std::vector<SourceSeparationStem> idsOf(const StSpStems& stems) {
    std::vector<SourceSeparationStem> ids;
    for (const auto& stem : stems)
        ids.push_back(stem->id);
    return ids;
}

StSpViewModel::StSpViewModel() {
    using enum SourceSeparationStem;
    for (const auto id : {vocals, drums, bass, guitar, piano, other})
        stems.push_back(std::make_shared<StSpStem>(id, true, false));
}

StSpStems StSpViewModel::stemsWhere(bool (*condition)(const StSpStem&)) const {
    StSpStems matches = stems;
    std::erase_if(matches, [&](const auto& stem) { return !condition(*stem); });
    return matches;
}

StSpStems StSpViewModel::selectedStems() const {
    return stemsWhere([](const StSpStem& stem) { return stem.isSelected(); });
}

StSpStems StSpViewModel::unselectedStems() const {
    return stemsWhere([](const StSpStem& stem) { return !stem.isSelected(); });
}

StSpStems StSpViewModel::submixStems() const {
    // With five of the six stems selected one is left over, and the result is empty even if that
    // stem is flagged for the submix.
    if (unselectedStems().size() < 2)
        return {};
    return stemsWhere([](const StSpStem& stem) { return stem.isSubmixSelected(); });
}

TrackGroups StSpViewModel::tracks() const {
    TrackGroups groups;
    for (const auto& stem : selectedStems())
        groups.push_back({stem->id});
    // With vocals selected, and drums and bass in a wanted submix, the groups are {vocals},
    // {drums, bass}.
    if (auto submix = idsOf(submixStems()); !submix.empty() && isSubmixSelected())
        groups.push_back(std::move(submix));
    return groups;
}

} // namespace zq
