/*
 * Keeps the selection in step with the song and announces changes to both. The public select
 * methods build a new Selection from the parts they want to keep, and the private one fits it to
 * the song, stores it and announces it; lists that are not passed on come out empty. Changes to
 * the content arrive through an observer, which fits the current selection again before it
 * announces them. Deleting therefore edits just the song and leaves the selection to that path.
 */
#include "ExampleHost/Document/SongDocument.h"

namespace zq::example {
namespace {

using IDs = std::vector<ObjectID>;
using Focus = Selection::Focus;

bool contains(const IDs& ids, ObjectID id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A toggled id is removed if it is there and otherwise goes to the end, which keeps the order of
// picking: {3, 5} toggled with 5 gives {3}, and with 8 gives {3, 5, 8}.
IDs picking(IDs ids, ObjectID id, SelectionMode mode) {
    if (mode == SelectionMode::replace)
        return {id};
    if (std::erase(ids, id) == 0)
        ids.push_back(id);
    return ids;
}

template <class Object>
void keepExisting(IDs& ids, const std::vector<Object>& objects) {
    std::erase_if(ids, [&](ObjectID id) { return !findByID(objects, id); });
}

// The ids must exist in the list, because the result of the lookup is used without a check; fitted
// calls keepExisting first. Two regions on one track add that track once.
template <class Object>
void addTracksOf(const IDs& ids, const std::vector<Object>& objects, IDs& tracks) {
    for (const ObjectID id : ids) {
        const ObjectID track = findByID(objects, id)->trackID;
        if (!contains(tracks, track))
            tracks.push_back(track);
    }
}

/// Chords bring the regions or groups that they lie in, and groups bring their chords.
void fitChords(Selection& selection, const Song& song) {
    keepExisting(selection.chords, song.chords);
    keepExisting(selection.chordGroups, song.chordGroups);
    // With groups in focus the chords are gathered afresh below, so those of a group that is no
    // longer picked drop out.
    if (selection.focus == Focus::chordGroups)
        selection.chords.clear();
    for (const Chord& chord : song.chords) {
        if (selection.focus == Focus::chordGroups && contains(selection.chordGroups, chord.ownerID))
            selection.chords.push_back(chord.id);
        // An owner that is not a chord group is taken for a region. If the song has no such region
        // either, fitted drops the id afterwards.
        IDs& owners = findByID(song.chordGroups, chord.ownerID) ? selection.chordGroups : selection.regions;
        if (contains(selection.chords, chord.id) && !contains(owners, chord.ownerID))
            owners.push_back(chord.ownerID);
    }
}

/// Drops what the song does not have, and lets the tracks follow the regions or cells.
Selection fitted(Selection selection, const Song& song) {
    // Chords go first because they can add regions, which the checks and the list of tracks below
    // must take in.
    fitChords(selection, song);
    keepExisting(selection.regions, song.regions);
    keepExisting(selection.cells, song.cells);
    // Relies on the ids of missing regions having been dropped above, as the region found is used
    // at once.
    const auto holdsTake = [&](ObjectID id) { return findByID(findByID(song.regions, id)->takes, selection.take); };
    if (!std::ranges::any_of(selection.regions, holdsTake))
        selection.take = 0;
    // Without a selected cell there is no region in a cell to focus on.
    if (selection.cells.empty() && selection.isInGrid())
        selection.focus = Focus::cells;
    // Clearing first leaves exactly the tracks of the regions or cells. With neither selected, the
    // tracks passed in stay, which is how deselectAll keeps them.
    if (!selection.regions.empty() || !selection.cells.empty())
        selection.tracks.clear();
    addTracksOf(selection.regions, song.regions, selection.tracks);
    addTracksOf(selection.cells, song.cells, selection.tracks);
    keepExisting(selection.tracks, song.tracks);
    return selection;
}

} // namespace

SongDocument::SongDocument(std::shared_ptr<UndoHistory> history, Song song)
    : document_(std::move(history), std::move(song)) {
    contentObserver_ = document_.didChange.connect([this](ChangeCause cause) { contentDidChange(cause); });
}

void SongDocument::selectTrack(ObjectID id, SelectionMode mode) {
    select({.focus = Focus::tracks, .tracks = picking(selection_.tracks, id, mode)});
}

void SongDocument::selectRegion(ObjectID id, SelectionMode mode) {
    // The old tracks are passed on for the case that toggling removes the last region: fitted then
    // has no region to take a track from and keeps these.
    select({.focus = Focus::regions, .tracks = selection_.tracks, .regions = picking(selection_.regions, id, mode)});
}

void SongDocument::selectCell(ObjectID id, SelectionMode mode) {
    select({.focus = Focus::cells, .tracks = selection_.tracks, .cells = picking(selection_.cells, id, mode)});
}

void SongDocument::selectTake(ObjectID id) {
    // An id that no folder holds leaves the selection as it was, and nothing is announced.
    for (const Region& folder : song().regions) {
        if (findByID(folder.takes, id))
            return select({.focus = Focus::regions, .regions = {folder.id}, .take = id});
    }
}

void SongDocument::selectRegionInCell(ObjectID cellID) {
    select({.focus = Focus::regionsInCells, .tracks = selection_.tracks, .cells = {cellID}});
}

void SongDocument::selectChord(ObjectID id, SelectionMode mode) {
    select({.focus = Focus::chords, .tracks = selection_.tracks, .chords = picking(selection_.chords, id, mode)});
}

void SongDocument::selectChordGroup(ObjectID id, SelectionMode mode) {
    select({.focus = Focus::chordGroups,
            .tracks = selection_.tracks,
            .chordGroups = picking(selection_.chordGroups, id, mode)});
}

void SongDocument::selectEmptyCell(ObjectID trackID, int scene) {
    select({.focus = Focus::cells, .tracks = {trackID}, .emptyCell = std::pair(trackID, scene)});
}

void SongDocument::deselectAll() {
    select({.focus = selection_.isInGrid() ? Focus::cells : Focus::regions, .tracks = selection_.tracks});
}

void SongDocument::deleteSelection() {
    edit("Delete", [this](Song& song) {
        const auto remove = [](auto& objects, const IDs& ids) {
            std::erase_if(objects, [&](const auto& object) { return contains(ids, object.id); });
        };
        // With chords in focus just the chords go. The regions or groups that were selected along
        // with them stay.
        if (selection_.focus == Focus::chords && !selection_.chords.empty())
            return remove(song.chords, selection_.chords);
        // A picked take selects its folder only to show where it lies: the take goes, and the folder stays, even empty.
        if (selection_.take != 0) {
            for (Region& folder : song.regions)
                remove(folder.takes, {selection_.take});
            return;
        }
        remove(song.regions, selection_.regions);
        remove(song.cells, selection_.cells);
        remove(song.chordGroups, selection_.chordGroups);
        // Chords go with their owner. This comes after the removals because it looks for the
        // owners among what is left.
        std::erase_if(song.chords, [&song](const Chord& chord) {
            return !findByID(song.regions, chord.ownerID) && !findByID(song.chordGroups, chord.ownerID);
        });
    });
}

void SongDocument::createAutomationGroup() {
    edit("Create Automation Group", [](Song& song) { ++song.automationGroupCount; });
}

void SongDocument::deleteAutomationGroup() {
    edit("Delete Automation Group",
         [](Song& song) { song.automationGroupCount = std::max<Int>(song.automationGroupCount - 1, 0); });
}

bool SongDocument::usesAudioDefaults() const {
    // No selected track counts as audio. The lookup is used unchecked, since fitted drops tracks
    // that the song does not have.
    return selection_.tracks.empty() ||
           findByID(song().tracks, selection_.tracks.front())->type == TTrackInspectorTrackType::audio;
}

void SongDocument::setUsesIndividualRegionColors(bool uses) {
    // Kept outside the song, so undo does not touch it.
    usesIndividualRegionColors_ = uses;
    announce(SongChange::displayPreferences);
}

void SongDocument::select(Selection selection) {
    selection_ = fitted(std::move(selection), song());
    announce(SongChange::selection);
}

void SongDocument::contentDidChange(ChangeCause cause) {
    // A changed selection is announced before the edit itself. After deleting a selected region,
    // for example, observers get SongChange::selection first and then SongChange::edit, and by
    // then the selection no longer names the region.
    const Selection previous = std::exchange(selection_, fitted(selection_, song()));
    if (selection_ != previous && !announce(SongChange::selection))
        return;
    announce(cause == ChangeCause::edit ? SongChange::edit : SongChange::undoOrRedo);
}

bool SongDocument::announce(SongChange change) {
    // The rounds run from left to right, and a send that returns false skips those after it.
    // contentDidChange then leaves out its second announcement too.
    return didChange.send(change) && messagesAreDue.send() && didUpdate.send(change);
}

} // namespace zq::example
