#pragma once

#include <cstdint>
#include <string>

namespace zq::example {

/// What regions and cells have in common: how they look, and how their content is played.
struct Playback {
    std::string name;
    std::int32_t color = 0;
    bool muted = false;
    bool looped = false;
    bool reversed = false;
    /// From -1 to 1: gain for audio, velocity for notes.
    float volumeOffset = 0;
    int transpose = 0;
    int fineTune = 0;
    float speed = 1;
    /// Whether the recording has been analysed, which the automatic ways of following the tempo need.
    bool hasTempoAnalysis = false;
    int followsTempo = 0;
    /// Beats per minute times 10000; 0 when unknown.
    int originalTempo = 0;
    int dynamics = 0;
    int gateLength = 0;

    /// 0 is off.
    int groove = 0;
    bool usesSorvad = false;
    int qStrength = 100;
    int qSwing = 50;
    int qRange = 0;
    int qVelocity = 0;
    int qLength = 0;
    int qFlam = 0;

    bool operator==(const Playback&) const = default;
};

} // namespace zq::example
