#pragma once

#include "Host/Region/ZQMultiRegionManagerProtocol.h"

#include <memory>

namespace zq {

/// The region manager as a `MixedAndDisabledStateProvider`.
struct ZQMultiRegionManagerProtocolWrapper {
    using ParameterID = TRegionParamID;

    std::shared_ptr<const ZQMultiRegionManagerProtocol> instance;

    bool mixedState(ParameterID id) const { return instance->mixedStateForParamID(id); }
    bool enabledState(ParameterID id) const { return !instance->disabledStateForParamID(id); }
};

} // namespace zq
