#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationCommandFactory.h"
#include "ZQApplication/Host/StemSeparation/SourceSeparationTexts.h"
#include "ZQApplication/Platform/Observable.h"

namespace zq {

/// A fixed way to split a recording: single stems first, and at most one group of several, last.
struct StSpPreset {
    SourceSeparationPreset id;
    std::string title;
    TrackGroups tracks;

    bool operator==(const StSpPreset& other) const { return id == other.id; }
};

/// The six presets, and the one that the sheet's choice matches.
class StSpPresets : public Observable {
public:
    explicit StSpPresets(const SourceSeparationTexts& texts);

    /// An unknown id means all single stems.
    const StSpPreset& preset(SourceSeparationPreset id) const;
    std::optional<StSpPreset> preset(const std::string& title) const;

    Published<std::optional<StSpPreset>> selectedPreset{this};
    const std::vector<StSpPreset> entries;
};

/// Everything but the vocals.
inline const std::vector<SourceSeparationStem> instrumentalStems{
    SourceSeparationStem::drums, SourceSeparationStem::bass, SourceSeparationStem::guitar, SourceSeparationStem::piano,
    SourceSeparationStem::other};

/// The first group of two or more stems; empty when there is none.
std::vector<SourceSeparationStem> firstMultiStemGroup(const TrackGroups& tracks);

/// The name of a track that mixes these stems.
std::string stemGroupTitle(const std::vector<SourceSeparationStem>& stems, const SourceSeparationTexts& texts);

} // namespace zq
