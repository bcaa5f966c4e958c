#pragma once

#include "ZQApplication/Host/Region/RegionTypes.h"
#include "ZQApplication/Inspectors/Playback/ParameterSet.h"
#include "ZQApplication/Inspectors/Region/RegionParameterID.h"

namespace zq {

using RegionParameterSet = ParameterSet<RegionParameterID>;

/// What one kind of region offers. Pitch source and the spatial settings are in no set: the host decides on those.
struct RegionParameters {
    MultiRegionManagerRegionType regionType{};
    RegionParameterSet parameters{};
};

extern const RegionParameters AudioRegionParameters;
extern const RegionParameters AudioTakeFolderParameters;
extern const RegionParameters MidiRegionParameters;
extern const RegionParameters MidiTakeFolderParameters;
extern const RegionParameters PatternRegionParameters;
extern const RegionParameters BrevinRegionParameters;
extern const RegionParameters CorvelRegionParameters;

extern const RegionParameters AudioRegionDefaultParameters;
extern const RegionParameters MidiRegionDefaultParameters;

extern const RegionParameters AudioTakeRegionParameters;
extern const RegionParameters MidiTakeRegionParameters;

} // namespace zq
