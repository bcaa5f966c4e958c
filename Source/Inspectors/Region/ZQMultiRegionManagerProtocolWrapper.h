#pragma once

#include "ZQApplication/Host/Region/ZQMultiRegionManagerProtocol.h"
#include "ZQApplication/Inspectors/Framework/ManagerStateProviders.h"

namespace zq {

/// The region manager as a `MixedAndDisabledStateProvider`.
using ZQMultiRegionManagerProtocolWrapper = ManagerStateProvider<ZQMultiRegionManagerProtocol, TRegionParamID>;

} // namespace zq
