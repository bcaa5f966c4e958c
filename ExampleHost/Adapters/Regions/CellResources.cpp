/*
 * Puts together what a cell inspector needs around one SelectedObjects, whose cells are chosen by
 * cellsIn(). It also passes on the document's changes: display preferences through the collector's
 * delegate, and due messages as a notification for the clip grid.
 */
#include "ExampleHost/Adapters/Regions/CellResources.h"

#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ExampleHost/Adapters/Regions/ClipProperties.h"
#include "ExampleHost/Adapters/SongMessageCollector.h"
#include "ZQApplication/Platform/NotificationCenter.h"

namespace zq::example {
namespace {

SelectedObjects<Cell>::List cellsIn(CellScope scope, const Song& song, const SongDocument& document) {
    if (scope == CellScope::selection && !document.selection().cells.empty())
        return objectsWithIDs(song.cells, document.selection().cells);
    // One pointer into the song itself, so the list is good only while that song exists.
    return {document.usesAudioDefaults() ? &song.audioCellDefaults : &song.midiCellDefaults};
}

// Drops other kinds of change.
void deliver(DisplayPreferencesDidChangeMessageCollectorDelegate& delegate, SongChange change) {
    if (change == SongChange::displayPreferences)
        delegate.displayPreferencesDidChange();
}

} // namespace

MultiClipManagerResources cellResources(const std::shared_ptr<SongDocument>& document, CellScope scope) {
    const SelectedObjects<Cell> cells(document, std::bind_front(cellsIn, scope));
    const auto collector = std::make_shared<SongMessageCollector>(*document);
    // The lambda shares ownership of the collector, which therefore lives as long as either copy
    // is held.
    return {makeClipProperties(cells), makeClipRelativeProperties(cells), collector,
            [collector](auto delegate) { collector->setDelegate(delegate, deliver); },
            std::make_shared<FourFourConverter>()};
}

Subscription postClipGridNotifications(SongDocument& document) {
    return document.messagesAreDue.connect(
        [] { NotificationCenter::defaultCenter().post(VantriMultiClipManagerDidUpdateNotification); });
}

} // namespace zq::example
