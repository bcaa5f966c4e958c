#pragma once

#include "Host/Region/ZQMultiRegionManagerProtocol.h"
#include "Inspectors/Framework/ManagerStateProviders.h"

namespace zq {

/// The region manager as a `MixedAndDisabledStateProvider`.
using ZQMultiRegionManagerProtocolWrapper = ManagerStateProvider<ZQMultiRegionManagerProtocol, TRegionParamID>;

} // namespace zq
