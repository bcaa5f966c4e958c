#pragma once

#include "ZQApplication/Host/MenuItemEnumerator.h"
#include "ZQApplication/Host/Region/RegionTypes.h"

namespace zq {

/// The host's menus for the region inspectors. One that is left out is empty.
struct RegionInspectorMenuEnumerators {
    MenuSource<float> playbackSpeed = fixedMenu<float>();
    MenuSource<TQuentaFollow> followTempo = fixedMenu<TQuentaFollow>();
    MenuSource<std::int8_t> dynamics = fixedMenu<std::int8_t>();
    MenuSource<std::int8_t> gateTime = fixedMenu<std::int8_t>();
    MenuSource<std::int32_t> fadeInStyle = fixedMenu<std::int32_t>();
    MenuSource<std::int32_t> fadeOutStyle = fixedMenu<std::int32_t>();
    MenuSource<std::int8_t> fadeType = fixedMenu<std::int8_t>();
    /// Any value but 0 stands for the Sorvad algorithm.
    MenuSource<Int> qAlgorithm = fixedMenu<Int>();
    /// The values are `TGrooveID`s.
    MenuSource<Int> quantize = fixedMenu<Int>();
    MenuSource<SpatialOutputFormat> spatialFormat = fixedMenu<SpatialOutputFormat>();
};

} // namespace zq
