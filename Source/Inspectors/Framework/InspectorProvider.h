#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"

namespace zq {

/// How the host supplies the inspector of each kind, usually by calling a builder of the factories.
///
/// A kind is asked for whenever it enters the hierarchy, and the defaults kinds also whenever a filter substitutes
/// them. The answer may be new or kept, but it must be of the kind asked for. The library holds the provider weakly.
class InspectorProvider {
public:
    virtual ~InspectorProvider() = default;

    virtual Inspector trackInspector() = 0;
    virtual Inspector regionInspector() = 0;
    virtual Inspector regionDefaultValuesInspector() = 0;
    virtual Inspector takeFolderInspector() = 0;
    virtual Inspector takeInspector() = 0;
    virtual Inspector sceneInspector() = 0;
    virtual Inspector cellInspector() = 0;
    virtual Inspector cellDefaultValuesInspector() = 0;
    virtual Inspector regionInCellInspector() = 0;
    virtual Inspector midiEventInspector() = 0;
    virtual Inspector automationEventInspector() = 0;
    virtual Inspector patternInspector() = 0;
    virtual Inspector rowInspector() = 0;
    virtual Inspector stepInspector() = 0;
    virtual Inspector globalTrackEventInspector() = 0;
    virtual Inspector groupInspector() = 0;
    virtual Inspector chordInspector() = 0;
    virtual Inspector chordGroupInspector() = 0;
    virtual Inspector chordGroupSingleChordInspector() = 0;
};

/// Calls the provider's operation for `tag`. There is none for `unknown`, nor once the provider is gone.
std::optional<Inspector> queryInspector(const std::weak_ptr<InspectorProvider>& provider, InspectorTag tag);

} // namespace zq
