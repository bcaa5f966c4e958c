#pragma once

#include "ZQApplication/Host/ClockTypes.h"

#include <array>
#include <string>

namespace zq::example {

/// A made-up object with one property for each kind of control.
struct GalleryItem {
    std::string name = "Bass";
    std::string notes = "Second take.\nTighten the last chorus.";
    Int color = 7;
    Int icon = 1;
    bool isMuted = false;
    bool loops = true;

    Int transpose = 0;
    Int gain = -6;
    double tempo = 120;
    Int velocity = 100;
    Int delay = 0;
    Int delayUnit = 0;
    Int probability = 50;
    Int rangeLow = 20;
    Int rangeHigh = 100;
    Int rootNote = 60;
    Int lowNote = 36;
    Int highNote = 84;
    Int beatsPerBar = 4;
    Int beatUnit = 4;

    Int quantize = 16;
    Int decay = 2;
    Int direction = 0;

    WClock position;
    WClock marker;
    WLength length;
    WLength repeatLength;

    bool operator==(const GalleryItem&) const = default;
};

/// One for the normal column, two that disagree for the mixed one, and one that cannot be edited.
using GalleryItems = std::array<GalleryItem, 4>;

} // namespace zq::example
