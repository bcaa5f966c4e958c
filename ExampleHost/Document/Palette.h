#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Numeric.h"

#include <array>
#include <map>

// The song stores colours and icons as indices into these tables.

namespace zq::example {

struct PaletteColor {
    const char* name;
    Argb value;
};

/// To the library, the index 0 means that no colour is set.
inline constexpr std::array<PaletteColor, 13> paletteColors{{
    {"None", 0xffa8abb4},
    {"Red", 0xffe0524a},
    {"Orange", 0xffe8862e},
    {"Yellow", 0xffd9b324},
    {"Lime", 0xff84b832},
    {"Green", 0xff3aa85c},
    {"Teal", 0xff27a6a0},
    {"Sky", 0xff36a3dc},
    {"Blue", 0xff4a7de6},
    {"Indigo", 0xff7568e0},
    {"Purple", 0xffa65cd6},
    {"Pink", 0xffde5ca0},
    {"Grey", 0xff8b9099},
}};

/// Stem separation colours its tracks with the indices 13 to 19, and shows their darker forms from 37 to 43.
inline constexpr std::array<Argb, 7> stemColors{0xffc2477f, 0xffc75b1e, 0xff2f6fd0, 0xff2c8a4a,
                                                0xff7a55d1, 0xff1b8686, 0xff66707f};

struct TrackIcon {
    const char* name;
    /// In the host's bundle.
    const char* glyph;
};

inline constexpr std::array<TrackIcon, 8> trackIcons{{
    {"Note", "track-note"},
    {"Guitar", "track-guitar"},
    {"Microphone", "track-microphone"},
    {"Piano", "track-piano"},
    {"Synthesizer", "track-sawtooth"},
    {"Drum", "track-drum"},
    {"Faders", "track-faders"},
    {"Speaker", "track-speaker"},
}};

/// Grey for an index that the palette does not have.
inline Color paletteColor(Int index) {
    if (const Argb* stem = elementAt(stemColors, saturatingSubtract(index, 13)))
        return Color::argb(*stem);
    if (const Argb* stem = elementAt(stemColors, saturatingSubtract(index, 37)))
        return Color::argb(*stem).opacity(0.8);
    const PaletteColor* color = elementAt(paletteColors, index);
    return Color::argb((color ? *color : paletteColors.back()).value);
}

/// The note for an index that names no icon.
inline const TrackIcon& trackIcon(Int index) {
    // Stem separation has numbers of its own for its icons.
    static const std::map<Int, Int> stemIcons{{4607, 2}, {4638, 5}, {4570, 7}, {4573, 1}, {4579, 3}, {4643, 6}};
    const TrackIcon* icon = elementAt(trackIcons, stemIcons.contains(index) ? stemIcons.at(index) : index);
    return icon ? *icon : trackIcons.front();
}

} // namespace zq::example
