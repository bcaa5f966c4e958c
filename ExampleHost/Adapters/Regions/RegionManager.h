#pragma once

#include "ExampleHost/Adapters/SelectedObjects.h"
#include "ZQApplication/Host/Region/ZQMultiRegionManagerProtocol.h"

namespace zq::example {

/// Presents `regions` to a region inspector.
std::shared_ptr<ZQMultiRegionManagerProtocol> makeRegionManager(SelectedObjects<Region> regions);

} // namespace zq::example
