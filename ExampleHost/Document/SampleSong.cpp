/*
 * Builds the sample song in memory with a small writer that appends tracks, regions and cells. The
 * writer takes ids from one counter and ties a region or cell to the track added last, so the
 * order of calls decides what belongs where. The tracks and their content come first, then the
 * chords, and last the defaults for new recordings.
 */
#include "ExampleHost/Document/Song.h"

namespace zq::example {
namespace {

// Turns beats per minute into the stored unit: 120 * bpm is 1200000.
constexpr int bpm = 10000;
constexpr int sixteenthNotes = 5;

/// Adds each region and cell to the track that was added last. A reference is good until the next of its kind is added.
class SongWriter {
public:
    Song song;

    Track& track(std::string name, TTrackInspectorTrackType type, std::int32_t color, std::int32_t icon) {
        Track& track = song.tracks.emplace_back();
        track.id = nextID_++;
        track.name = std::move(name);
        track.type = type;
        track.color = color;
        track.icon = icon;
        return track;
    }

    // Bars count from 1. A region from bar 7 that lasts 4 bars gets position 6 * 3840 = 23040 and
    // length 15360, so it ends at 38400, where bar 11 starts.
    Region& region(std::string name, RegionKind kind, int firstBar, int bars) {
        Region& region = song.regions.emplace_back(newRegion(std::move(name), kind));
        region.position = (firstBar - 1) * ticksPerBar;
        region.length = bars * ticksPerBar;
        return region;
    }

    // This adds to the folder's own list and not to song.regions, so the reference to the folder
    // stays good. The takes keep the region's initial position of 0.
    void takes(Region& folder, RegionKind kind, int count) {
        for (int number = 1; number <= count; ++number)
            folder.takes.push_back(newRegion(folder.name + " Take " + std::to_string(number), kind));
    }

    Cell& cell(const std::string& name, CellKind kind, RegionKind content, int scene) {
        Cell& cell = song.cells.emplace_back();
        identify(cell, name);
        cell.kind = kind;
        cell.scene = scene;
        cell.looped = true;
        // The content is a region with its own id, one above the cell's. It lives in the cell and
        // is not added to song.regions.
        cell.region = newRegion(name + " Region", content);
        // Scenes count from 0, so a cell in scene 2 needs a count of 3. The maximum keeps a later
        // cell in scene 0 from lowering it.
        song.sceneCount = std::max(song.sceneCount, scene + 1);
        return cell;
    }

private:
    // Needs a track in the song, since back() is undefined on an empty list.
    template <class Object>
    void identify(Object& object, std::string name) {
        object.id = nextID_++;
        object.name = std::move(name);
        object.trackID = song.tracks.back().id;
        object.color = song.tracks.back().color;
    }

    Region newRegion(std::string name, RegionKind kind) {
        Region region;
        identify(region, std::move(name));
        region.kind = kind;
        return region;
    }

    // Starts at 1 because 0 stands for no object.
    ObjectID nextID_ = 1;
};

void addAudioTracks(SongWriter& write) {
    write.track("Guitar", TTrackInspectorTrackType::audio, 1, 1);
    Region& guitar = write.region("Gtr", RegionKind::audio, 1, 4);
    guitar.volumeOffset = 0.2f;
    guitar.originalTempo = 120 * bpm;
    guitar.hasTempoAnalysis = true;
    guitar.fadeOutLength = 250;
    write.region("Gtr Solo", RegionKind::audio, 7, 4).transpose = 2;
    Cell& riff = write.cell("Riff", CellKind::audio, RegionKind::audio, 0);
    riff.volumeOffset = 0.5f;
    riff.originalTempo = 120 * bpm;
    riff.hasTempoAnalysis = true;
    write.cell("Strum", CellKind::audio, RegionKind::audio, 2);

    Track& vocals = write.track("Vocals", TTrackInspectorTrackType::audio, 3, 2);
    vocals.stretches = true;
    vocals.stretchMode = TStretchTrackMode::pitch;
    vocals.stretchModeIsAutomatic = false;
    write.takes(write.region("Verse", RegionKind::audioTakeFolder, 3, 4), RegionKind::audio, 3);
    Region& room = write.region("Room", RegionKind::audio, 9, 4);
    room.isSpatialRecording = true;
    room.isolatesVoice = true;
    room.ambienceRemoval = 0.25f;
}

void addMidiTracks(SongWriter& write) {
    write.track("Piano", TTrackInspectorTrackType::instrument, 5, 3).delay = 125;
    Region& keys = write.region("Keys", RegionKind::midi, 2, 4);
    keys.transpose = -12;
    keys.groove = sixteenthNotes;
    write.takes(write.region("Bridge", RegionKind::midiTakeFolder, 8, 4), RegionKind::midi, 2);
    write.cell("Arp", CellKind::midi, RegionKind::midi, 0).groove = sixteenthNotes;
    write.cell("Stabs", CellKind::midi, RegionKind::midi, 1).transpose = 12;

    write.track("Synth", TTrackInspectorTrackType::externalMidi, 7, 4).defaultRegionType = undecidedDefaultRegionType;
    write.region("Steps", RegionKind::pattern, 1, 4);
    write.region("Pad", RegionKind::midi, 6, 6).usesSorvad = true;
    write.cell("Pulse", CellKind::pattern, RegionKind::pattern, 1);

    write.track("Drums", TTrackInspectorTrackType::performer, 9, 5).defaultRegionType = 2;
    write.region("Beat", RegionKind::brevin, 1, 6);
    write.region("Groove", RegionKind::corvel, 7, 6);
    write.cell("Fill", CellKind::brevin, RegionKind::brevin, 2);
}

/// Each name lasts a bar; an empty one is a place without a chord.
void addChords(Song& song, ObjectID owner, const std::vector<std::string>& names) {
    // Positions start at 0 for each owner, wherever it lies in the song: the group at bar 6 has
    // its first chord at 0 and its second at 3840.
    Ticks position = 0;
    for (const std::string& name : names) {
        // A name that cannot be parsed becomes a default Harmony instead of being left out, so the
        // chords after it keep their bars.
        song.chords.push_back(
            {song.unusedID(), owner, position, ticksPerBar, Harmony::parse(name).value_or(Harmony())});
        position += ticksPerBar;
    }
}

void addChordGroup(Song& song, int firstBar, std::int32_t color, const std::vector<std::string>& names) {
    song.chordGroups.push_back({song.unusedID(), (firstBar - 1) * ticksPerBar, std::ssize(names) * ticksPerBar, color});
    // The group must be in the song by now, as its id becomes the owner of the chords.
    addChords(song, song.chordGroups.back().id, names);
}

} // namespace

Song sampleSong() {
    SongWriter write;
    addAudioTracks(write);
    addMidiTracks(write);
    write.track("Reverb", auxiliaryTrack, 11, 6);

    // Chords and groups take their ids from unusedID, which does not advance the writer's counter.
    // Tracks, regions and cells therefore have to be written before this point, or the counter
    // would give out the same ids again.
    addChordGroup(write.song, 1, 7, {"C", "", "F maj7", "G7"});
    addChordGroup(write.song, 6, 4, {"Em", "A sus4", "D/F#"});
    addChordGroup(write.song, 10, 9, {"Bb"});
    addChords(write.song, write.song.idOf("Keys"), {"Dm7", "G9", "E dim7"});

    write.song.audioRegionDefaults.hasTempoAnalysis = true;
    write.song.midiRegionDefaults.kind = RegionKind::midi;
    write.song.midiCellDefaults.kind = CellKind::midi;
    return write.song;
}

} // namespace zq::example
