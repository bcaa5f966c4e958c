#pragma once

#include "Host/Track/ZQMultiTrackInspectorManagerInterface.h"

#include <memory>

namespace zq {

/// The `MixedAndDisabledStateProvider` of tracks. What does not apply to a track is hidden, never greyed.
struct ZQTrackManagerStateProvider {
    using ParameterID = TTrackParamID;

    std::shared_ptr<const ZQMultiTrackInspectorManagerInterface> instance;

    bool mixedState(TTrackParamID id) const { return instance->mixedStateForParamID(id); }
    bool enabledState(TTrackParamID) const { return true; }
};

} // namespace zq
