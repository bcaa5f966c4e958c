#pragma once

#include "ZQApplication/Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "ZQApplication/Inspectors/Framework/InspectorInteractor.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"

namespace zq {

/// What the two chord interactors share: each of the host's change messages only marks them for the next update.
class ChordStore : public InspectorInteractor,
                   public MultiChordGroupMessageCollectorDelegate,
                   public InspectorItemCountProvider {
public:
    void propertiesChanged(const RegionParameterChanges&) override { setNeedsUpdate(); }
    void regionSelectionChanged() override { setNeedsUpdate(); }
    void undoOrRedo() override { setNeedsUpdate(); }
};

} // namespace zq
