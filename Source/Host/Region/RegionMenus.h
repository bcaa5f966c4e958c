#pragma once

#include "ZQApplication/Host/MenuItemEnumerator.h"
#include "ZQApplication/Host/Region/RegionTypes.h"

// The region menus that depend on the selection. Each calls `enumerator` once for each entry before it returns.

namespace zq {

class RegionMenuPitchSourceProtocol {
public:
    virtual ~RegionMenuPitchSourceProtocol() = default;
    virtual void enumerate(MultiRegionManagerRegionType regionTypes, TPitchSource currentSelected,
                           const MenuItemEnumerator<TPitchSource>::Receiver& enumerator) const = 0;
};

class RegionMenuSpatialModeProtocol {
public:
    virtual ~RegionMenuSpatialModeProtocol() = default;
    virtual void enumerate(MultiRegionManagerRegionType regionTypes,
                           const MenuItemEnumerator<SpatialStyle>::Receiver& enumerator) const = 0;
};

} // namespace zq
