#pragma once

#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/Host/MessageCollector.h"
#include "ZQApplication/Host/Region/MultiRegionManagerMessageCollectorDelegate.h"
#include "ZQApplication/Host/Region/RegionMenus.h"
#include "ZQApplication/Host/Region/ZQMultiRegionManagerProtocol.h"

namespace zq {

/// What the host hands over to have one region inspector built. Every field must be filled.
struct MultiRegionManagerResources {
    std::shared_ptr<ZQMultiRegionManagerProtocol> regionManager;
    std::shared_ptr<const RegionMenuPitchSourceProtocol> regionMenuPitchSource;
    std::shared_ptr<const RegionMenuSpatialModeProtocol> regionMenuSpatialMode;
    /// Asked to deliver its messages before each update. It serves this one inspector.
    std::shared_ptr<MessageCollector> regionManagerMessageCollector;
    /// Called whenever the inspector becomes the current one. The delegate may be gone at any time after that.
    std::function<void(std::weak_ptr<MultiRegionManagerMessageCollectorDelegate>)>
        setRegionManagerMessageCollectorDelegate;
    std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter;
};

} // namespace zq
