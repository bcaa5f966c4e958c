#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

namespace zq {

/// The base of the inspectors' parameter stores, which read the host only after they have been marked.
class InspectorInteractor : public DefaultParameterStore {
protected:
    /// The first question of every `update()`. One that is asked for during a request is put off until its end.
    bool isUpdateDue() {
        if (isInSetValue())
            setNeedsUpdate();
        return needsUpdate() && !isInSetValue();
    }
};

} // namespace zq
