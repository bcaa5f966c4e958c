#pragma once

#include "ExampleHost/Document/Cell.h"
#include "ExampleHost/Document/Chord.h"
#include "ExampleHost/Document/Region.h"
#include "ExampleHost/Document/Track.h"

#include <string_view>

namespace zq::example {

/// Everything that Undo takes back.
struct Song {
    std::vector<Track> tracks;
    std::vector<Region> regions;
    std::vector<Cell> cells;
    int sceneCount = 0;
    std::vector<Chord> chords;
    std::vector<ChordGroup> chordGroups;
    Int automationGroupCount = 0;

    /// What new recordings start with.
    Region audioRegionDefaults;
    Region midiRegionDefaults;
    Cell audioCellDefaults;
    Cell midiCellDefaults;

    /// The track, region, take or cell of this name; 0 when there is none.
    ObjectID idOf(std::string_view name) const;

    /// For a new object.
    ObjectID unusedID() const;

    bool operator==(const Song&) const = default;
};

/// A few bars with something of every kind in them.
Song sampleSong();

} // namespace zq::example
