/*
 * Turns an inspector kind into a call on the provider by using the tag's raw value as an index
 * into a table of member functions.
 */
#include "ZQApplication/Inspectors/Framework/InspectorProvider.h"

namespace zq {

std::optional<Inspector> queryInspector(const std::weak_ptr<InspectorProvider>& provider, InspectorTag tag) {
    // In the order of `InspectorTag`.
    static constexpr std::array inspectorQueries{
        &InspectorProvider::trackInspector,
        &InspectorProvider::regionInspector,
        &InspectorProvider::regionDefaultValuesInspector,
        &InspectorProvider::takeFolderInspector,
        &InspectorProvider::takeInspector,
        &InspectorProvider::sceneInspector,
        &InspectorProvider::cellInspector,
        &InspectorProvider::cellDefaultValuesInspector,
        &InspectorProvider::regionInCellInspector,
        &InspectorProvider::midiEventInspector,
        &InspectorProvider::automationEventInspector,
        &InspectorProvider::patternInspector,
        &InspectorProvider::rowInspector,
        &InspectorProvider::stepInspector,
        &InspectorProvider::globalTrackEventInspector,
        &InspectorProvider::groupInspector,
        &InspectorProvider::chordInspector,
        &InspectorProvider::chordGroupInspector,
        &InspectorProvider::chordGroupSingleChordInspector,
    };
    // The table has 19 entries, so `unknown` must have the raw value 19. This catches a kind added
    // on one side only, but not two entries in the wrong order, which would answer with the wrong
    // kind.
    static_assert(std::ssize(inspectorQueries) == rawValue(InspectorTag::unknown));

    // Null when the index is past the table's end, as it is for `unknown`.
    const auto* query = elementAt(inspectorQueries, rawValue(tag));
    // Locked for the whole call, so the provider cannot end while it builds the inspector.
    const auto host = provider.lock();
    return query && host ? std::optional(std::invoke(*query, *host)) : std::nullopt;
}

} // namespace zq
