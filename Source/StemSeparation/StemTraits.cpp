/*
 * Looks up the fixed colours, icon, image and identifiers of a stem in a constant table. Both the
 * table and the fallback have static storage, so callers may keep the returned reference.
 */
#include "ZQApplication/StemSeparation/StemTraits.h"

#include <algorithm>

namespace zq {

const StemTraits& traitsOf(SourceSeparationStem stem) {
    using enum SourceSeparationStem;
    // clang-format off
    static constexpr StemTraits known[] = {
        {vocals, 13, 37, 4607, "StemSeparationGlyphVocals", "vocalsCheckbox", "STS_002_VocalsCheckbox", "STS_017_SubmixVocalsCheckbox"},
        {drums,  14, 38, 4638, "StemSeparationGlyphDrums",  "drumsCheckbox",  "STS_003_DrumsCheckbox",  "STS_018_SubmixDrumsCheckbox"},
        {bass,   15, 39, 4570, "StemSeparationGlyphBass",   "bassCheckbox",   "STS_004_BassCheckbox",   "STS_019_SubmixBassCheckbox"},
        {guitar, 16, 40, 4573, "StemSeparationGlyphGuitar", "guitarCheckbox", "STS_014_GuitarCheckbox", "STS_020_SubmixGuitarCheckbox"},
        {piano,  17, 41, 4579, "StemSeparationGlyphPiano",  "pianoCheckbox",  "STS_015_PianoCheckbox",  "STS_021_SubmixPianoCheckbox"},
        {other,  18, 42, 4647, "StemSeparationGlyphOther",  "otherCheckbox",  "STS_005_OtherCheckbox",  "STS_022_SubmixOtherCheckbox"},
    };
    // clang-format on
    static constexpr StemTraits unknown{other, -1, -1, 4647, "StemSeparation-Glyph-Stem_Placeholder", "", "", ""};

    // Matched by the `stem` field and not by position, so the order of the rows carries no
    // meaning.
    const auto* found = std::ranges::find(known, stem, &StemTraits::stem);
    // The fallback also says `other` and has the same track icon, 4647. Its colour indices of -1,
    // its placeholder image and its empty identifiers are what set it apart from the real entry.
    return found == std::end(known) ? unknown : *found;
}

} // namespace zq
