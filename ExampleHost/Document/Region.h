#pragma once

#include "ExampleHost/Document/Playback.h"
#include "ExampleHost/Document/SongTypes.h"

#include <vector>

namespace zq::example {

enum class RegionKind { audio, midi, brevin, corvel, pattern, audioTakeFolder, midiTakeFolder };

/// A stretch of content on a track. A take, the content of a cell and the two sets of defaults are regions too.
struct Region : Playback {
    ObjectID id = 0;
    ObjectID trackID = 0;
    RegionKind kind = RegionKind::audio;

    Ticks position = 0;
    Ticks length = 4 * ticksPerBar;
    bool isLocked = false;
    Ticks delay = 0;
    int pitchSource = 0;
    bool clipsNotes = false;
    int qAntiFlam = 0;

    int fadeInStyle = 0;
    int fadeInLength = 0;
    int fadeInCurve = 0;
    int fadeOutStyle = 0;
    int fadeOutType = 0;
    int fadeOutLength = 0;
    int fadeOutCurve = 0;

    bool isSpatialRecording = false;
    int spatialFormat = 0;
    bool isolatesVoice = false;
    int spatialMode = 0;
    float ambienceRemoval = 0;

    /// Only a take folder has takes.
    std::vector<Region> takes;

    bool isTakeFolder() const { return kind == RegionKind::audioTakeFolder || kind == RegionKind::midiTakeFolder; }
    bool operator==(const Region&) const = default;
};

} // namespace zq::example
