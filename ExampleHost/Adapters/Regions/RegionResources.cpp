/*
 * Builds the set of objects through which one region inspector shows and edits a song. The scope
 * is bound into a finder that runs again at every access, so the inspector follows the selection
 * without being rebuilt. Edits go from the region manager to the document; the song's changes come
 * back through a message collector, which hands them to `deliver` to become calls on the delegate.
 */
#include "ExampleHost/Adapters/Regions/RegionResources.h"

#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ExampleHost/Adapters/Regions/RegionManager.h"
#include "ExampleHost/Adapters/SongMessageCollector.h"

namespace zq::example {
namespace {

using Regions = SelectedObjects<Region>::List;

// The pointers must lead into the `song` passed in, because `SelectedObjects::edit` casts away
// their const and writes through them.
Regions regionsIn(RegionScope scope, const Song& song, const SongDocument& document) {
    const Selection& selection = document.selection();
    Regions found;
    switch (scope) {
    case RegionScope::selection:
        return objectsWithIDs(song.regions, selection.regions);
    case RegionScope::take:
        // A selected folder without the selected take adds nothing, so the result can be shorter
        // than the selection, or empty.
        for (const Region* folder : objectsWithIDs(song.regions, selection.regions)) {
            if (const Region* take = findByID(folder->takes, selection.take))
                found.push_back(take);
        }
        break;
    case RegionScope::defaults:
        // Exactly one object whatever is selected, so this scope never falls back to the blank
        // region.
        return {document.usesAudioDefaults() ? &song.audioRegionDefaults : &song.midiRegionDefaults};
    case RegionScope::inCells:
        for (const Cell* cell : objectsWithIDs(song.cells, selection.cells))
            found.push_back(&cell->region);
        break;
    }
    return found;
}

class PitchSourceMenu final : public RegionMenuPitchSourceProtocol {
public:
    // For a region that is not Corvel, a current choice of 0 gives two entries and a current
    // choice of 2 gives three.
    void enumerate(MultiRegionManagerRegionType regionTypes, TPitchSource currentSelected,
                   const MenuItemEnumerator<TPitchSource>::Receiver& enumerator) const override {
        enumerator("Off", 0, "off");
        enumerator("Song Chords", 1, "songChords");
        // Only a Corvel region brings chords of its own, but the current choice must stay in the menu.
        if (regionTypes == MultiRegionManagerRegionType::corvel || currentSelected == 2)
            enumerator("Own Chords", 2, "ownChords");
    }
};

class SpatialModeMenu final : public RegionMenuSpatialModeProtocol {
public:
    void enumerate(MultiRegionManagerRegionType,
                   const MenuItemEnumerator<SpatialStyle>::Receiver& enumerator) const override {
        enumerator("Natural", 0, "natural");
        enumerator("Close", 1, "close");
        enumerator("Front Only", 2, "frontOnly");
    }
};

// Gets each kind of change at most once per delivery, since the collector keeps them in a set.
void deliver(MultiRegionManagerMessageCollectorDelegate& delegate, SongChange change) {
    switch (change) {
    case SongChange::edit:
        return delegate.propertiesChanged({});
    case SongChange::undoOrRedo:
        return delegate.undoOrRedo();
    case SongChange::selection:
        return delegate.regionSelectionChanged();
    case SongChange::displayPreferences:
        return delegate.displayPreferencesDidChange();
    }
}

} // namespace

MultiRegionManagerResources regionResources(const std::shared_ptr<SongDocument>& document, RegionScope scope) {
    const SelectedObjects<Region> regions(document, std::bind_front(regionsIn, scope));
    // The result and its setter share this one collector. Until a delegate is set, changes stay
    // pending in it, so a delegate set later still hears of those made since this call.
    const auto collector = std::make_shared<SongMessageCollector>(*document);
    return {.regionManager = makeRegionManager(regions),
            .regionMenuPitchSource = std::make_shared<PitchSourceMenu>(),
            .regionMenuSpatialMode = std::make_shared<SpatialModeMenu>(),
            .regionManagerMessageCollector = collector,
            .setRegionManagerMessageCollectorDelegate =
                [collector](auto delegate) { collector->setDelegate(delegate, deliver); },
            .clockAndLengthConverter = std::make_shared<FourFourConverter>()};
}

std::string nameForMultipleRegions(std::int32_t count) {
    return std::to_string(count) + " Regions";
}

} // namespace zq::example
