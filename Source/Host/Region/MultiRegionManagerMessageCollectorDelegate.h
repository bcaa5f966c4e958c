#pragma once

#include "ZQApplication/Host/ChangeMessageDelegates.h"
#include "ZQApplication/Host/Region/RegionTypes.h"

#include <set>

namespace zq {

/// The properties that a change touched, as far as the host keeps track of them.
using RegionParameterChanges = std::set<TRegionParamID>;

class RegionMessageCollectorDelegate {
public:
    virtual ~RegionMessageCollectorDelegate() = default;
    virtual void propertiesChanged(const RegionParameterChanges& changedRegionParameters) = 0;
};

/// Receives every message of the host's `MessageCollector` that can change what a region inspector shows.
class MultiRegionManagerMessageCollectorDelegate : public RegionMessageCollectorDelegate,
                                                   public FreezeDidChangeMessageCollectorDelegate,
                                                   public SelectionDidChangeMessageCollectorDelegate,
                                                   public UndoOrRedoMessageCollectorDelegate,
                                                   public DisplayPreferencesDidChangeMessageCollectorDelegate {};

} // namespace zq
