#pragma once

#include "Host/Chord/ZQMultiChordGroupManagerProtocol.h"
#include "Inspectors/Framework/InspectorStateProviders.h"
#include "ParameterHandling/ProtocolsAndTypes/ParameterMapping/DefaultParameterStore.h"

namespace zq {

/// What the two chord interactors share: each of the host's change messages only marks them for the next update.
class ChordStore : public DefaultParameterStore,
                   public MultiChordGroupMessageCollectorDelegate,
                   public InspectorItemCountProvider {
public:
    void propertiesChanged(const RegionParameterChanges&) override { setNeedsUpdate(); }
    void regionSelectionChanged() override { setNeedsUpdate(); }
    void undoOrRedo() override { setNeedsUpdate(); }

protected:
    /// An update that is asked for during a request is put off until its end.
    bool isUpdateDue() {
        if (isInSetValue())
            setNeedsUpdate();
        return needsUpdate() && !isInSetValue();
    }
};

} // namespace zq
