/*
 * Looks objects up by name and finds free ids by scanning the song's lists, with no index or
 * counter to keep in step with edits.
 */
#include "ExampleHost/Document/Song.h"

namespace zq::example {

ObjectID Song::idOf(std::string_view name) const {
    const auto search = [name](const auto& list) -> ObjectID {
        const auto found = std::find_if(list.begin(), list.end(), [name](auto& object) { return object.name == name; });
        return found == list.end() ? 0 : found->id;
    };
    // The first match wins, in the order of this list, and takes are searched only when it has
    // none.
    for (const ObjectID id : {search(tracks), search(regions), search(cells)}) {
        if (id)
            return id;
    }
    for (const Region& region : regions) {
        if (const ObjectID id = search(region.takes))
            return id;
    }
    return 0;
}

// One above the highest id in use, which is 1 for an empty song, so 0 stays free to mean no
// object.
ObjectID Song::unusedID() const {
    ObjectID highest = 0;
    const auto include = [&highest](const auto& list) {
        for (const auto& object : list)
            highest = std::max(highest, object.id);
    };
    include(tracks);
    include(regions);
    include(chords);
    include(chordGroups);
    for (const Region& region : regions)
        include(region.takes);
    for (const Cell& cell : cells)
        highest = std::max({highest, cell.id, cell.region.id});
    return highest + 1;
}

} // namespace zq::example
