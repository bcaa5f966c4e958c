#pragma once

#include "Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "Inspectors/Framework/InspectorInteractor.h"
#include "Inspectors/Framework/InspectorStateProviders.h"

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
