/*
 * Builds the inspector of the requested kind over a song document and wires its messages. The
 * collector gets the inspector's delegate together with deliver(), which turns each song change
 * into the matching delegate call.
 */
#include "ExampleHost/Adapters/Chords/ChordInspectors.h"

#include "ExampleHost/Adapters/Chords/ChordManagers.h"
#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ExampleHost/Adapters/SongMessageCollector.h"
#include "ZQApplication/Inspectors/Factories/ZQApplicationInspectorFactory.h"

namespace zq::example {

namespace {

void deliver(MultiChordGroupMessageCollectorDelegate& delegate, SongChange change) {
    // Changes other than a selection or an undo are reported as changed properties, with an empty
    // argument.
    if (change == SongChange::selection)
        delegate.regionSelectionChanged();
    else if (change == SongChange::undoOrRedo)
        delegate.undoOrRedo();
    else
        delegate.propertiesChanged({});
}

} // namespace

Inspector newChordInspector(InspectorTag kind, const ZQApplicationInspectorFactory& factory,
                            const std::shared_ptr<SongDocument>& document,
                            const std::shared_ptr<InspectorHierarchyViewModel>& hierarchyViewModel) {
    const auto converter = std::make_shared<FourFourConverter>();
    const auto collector = std::make_shared<SongMessageCollector>(*document);
    // Captures the local collector by reference, so the factory may call it only before this
    // function returns.
    const auto setDelegate = [&](std::weak_ptr<MultiChordGroupMessageCollectorDelegate> delegate) {
        collector->setDelegate(std::move(delegate), deliver);
    };
    // Null for a single chord. The kind that is neither chord nor chord group gets both managers.
    const auto groups = kind == InspectorTag::chord ? nullptr : chordGroupManager(document);
    if (kind == InspectorTag::chordGroup)
        return factory.chordGroupInspector(groups, collector, setDelegate, converter, hierarchyViewModel);
    return factory.chordInspector(harmonyManager(document), groups, collector, setDelegate, converter,
                                  hierarchyViewModel);
}

} // namespace zq::example
