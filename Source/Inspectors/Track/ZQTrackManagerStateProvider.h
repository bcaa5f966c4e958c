#pragma once

#include "Host/Track/ZQMultiTrackInspectorManagerInterface.h"
#include "Inspectors/Framework/ManagerStateProviders.h"

namespace zq {

/// The `MixedAndDisabledStateProvider` of tracks. What does not apply to a track is hidden, never greyed.
using ZQTrackManagerStateProvider = MixedOnlyStateProvider<ZQMultiTrackInspectorManagerInterface, TTrackParamID>;

} // namespace zq
