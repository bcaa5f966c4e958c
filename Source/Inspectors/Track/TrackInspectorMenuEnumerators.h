#pragma once

#include "ZQApplication/Host/MenuItemEnumerator.h"
#include "ZQApplication/Host/Track/TrackTypes.h"

namespace zq {

/// The host's menus that are the same for every track.
struct TrackInspectorMenuEnumerators {
    MenuSource<std::int32_t> freezeMode = fixedMenu<std::int32_t>();
    MenuSource<TStretchTrackMode> stretchMode = fixedMenu<TStretchTrackMode>();
};

} // namespace zq
