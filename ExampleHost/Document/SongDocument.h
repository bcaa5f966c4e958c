#pragma once

#include "ExampleHost/Document/Document.h"
#include "ExampleHost/Document/Song.h"

#include <optional>

namespace zq::example {

/// What the user has picked, each list in the order of picking. It names only objects that exist.
struct Selection {
    /// What was clicked last, which decides the inspector to show.
    enum class Focus { tracks, regions, cells, regionsInCells, chords, chordGroups };

    Focus focus = Focus::tracks;
    std::vector<ObjectID> tracks;
    std::vector<ObjectID> regions;
    /// The take picked in a selected take folder, or 0.
    ObjectID take = 0;
    std::vector<ObjectID> cells;
    /// The track and scene of an empty place that was picked in the grid.
    std::optional<std::pair<ObjectID, int>> emptyCell;
    /// Either brings the other with it: the groups of the chords, or the chords of the groups.
    std::vector<ObjectID> chords;
    std::vector<ObjectID> chordGroups;

    bool isInGrid() const { return focus == Focus::cells || focus == Focus::regionsInCells; }
    bool operator==(const Selection&) const = default;
};

enum class SelectionMode { replace, toggle };

enum class SongChange { edit, undoOrRedo, selection, displayPreferences };

/// An open song: its content with undo, the selection, and the display preferences. The adapters share it.
///
/// Every change is announced in three rounds, so that no inspector refreshes before all have heard of it:
/// `didChange`, `messagesAreDue`, `didUpdate`.
class SongDocument {
public:
    explicit SongDocument(std::shared_ptr<UndoHistory> history, Song song = sampleSong());

    /// Valid until the next change.
    const Song& song() const { return document_.state(); }
    const std::shared_ptr<UndoHistory>& history() const { return document_.history(); }
    /// Makes an undoable change.
    void edit(const std::string& name, const std::function<void(Song&)>& change) { document_.edit(name, change); }

    const Selection& selection() const { return selection_; }
    /// Deselects all regions and cells.
    void selectTrack(ObjectID id, SelectionMode mode = SelectionMode::replace);
    /// The tracks of the selected regions or cells become the selected tracks.
    void selectRegion(ObjectID id, SelectionMode mode = SelectionMode::replace);
    void selectCell(ObjectID id, SelectionMode mode = SelectionMode::replace);
    /// Selects its folder with it.
    void selectTake(ObjectID id);
    void selectRegionInCell(ObjectID cellID);
    void selectChord(ObjectID id, SelectionMode mode = SelectionMode::replace);
    void selectChordGroup(ObjectID id, SelectionMode mode = SelectionMode::replace);
    /// A click on an empty place in the grid.
    void selectEmptyCell(ObjectID trackID, int scene);
    /// Leaves the tracks selected.
    void deselectAll();
    /// Removes the picked take from its folder, or else the selected regions, cells, chords or chord groups.
    void deleteSelection();

    /// The song only counts its automation groups.
    void createAutomationGroup();
    void deleteAutomationGroup();

    /// The first selected track decides whether the audio or the MIDI defaults are edited.
    bool usesAudioDefaults() const;

    bool usesIndividualRegionColors() const { return usesIndividualRegionColors_; }
    void setUsesIndividualRegionColors(bool uses);

    /// Message collectors take note.
    Signal<SongChange> didChange;
    /// Message collectors deliver what they have.
    Signal<> messagesAreDue;
    /// The window shows the inspector for the selection, and posts its update notification.
    Signal<SongChange> didUpdate;

private:
    void select(Selection selection);
    void contentDidChange(ChangeCause cause);
    bool announce(SongChange change);

    Document<Song> document_;
    Selection selection_;
    bool usesIndividualRegionColors_ = true;
    Subscription contentObserver_;
};

} // namespace zq::example
