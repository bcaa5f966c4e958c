#pragma once

#include "ZQApplication/Host/Track/ZQMultiTrackInspectorManagerInterface.h"
#include "ZQApplication/Inspectors/Framework/ManagerStateProviders.h"

namespace zq {

/// The `MixedAndDisabledStateProvider` of tracks. What does not apply to a track is hidden, never greyed.
using ZQTrackManagerStateProvider = MixedOnlyStateProvider<ZQMultiTrackInspectorManagerInterface, TTrackParamID>;

} // namespace zq
