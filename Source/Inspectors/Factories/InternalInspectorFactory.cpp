/*
 * Builds the track inspector itself and passes each region or cell request on to a small factory
 * that is made for that one call. Such a factory gets the context's shared objects and callbacks
 * together with the current `sectionsRepository`, so inspectors built while that pointer stays the
 * same draw on one repository. Of the builders, only the one for tracks changes this factory, as
 * it stores its result. `restore` writes into the repository object and leaves the pointer alone.
 */
#include "ZQApplication/Inspectors/Factories/InternalInspectorFactory.h"

#include "ZQApplication/Inspectors/Track/TrackInspectorInteractor.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorSectionVisibilityStrategy.h"

namespace zq {

Inspector
InternalInspectorFactory::trackInspector(const ZQMultiTrackManagerResources& resources,
                                         std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel,
                                         std::shared_ptr<Command> showBluetoothMidiDevicesCommand) {
    const auto interactor = std::make_shared<TrackInspectorInteractor>(
        resources.manager, resources.midiToHostMenuController, resources.midiToHostRecordingModeMenuController,
        context_.trackInspectorMenuEnumerators);
    resources.setTrackMessageCollectorDelegate(interactor);
    // Comes before the parameter components are built over the interactor. Nothing in this method
    // enables updates again, so that is left to the caller.
    interactor->disableUpdates();
    interactor->openBluetoothMIDIDeviceSettingsCommand = std::move(showBluetoothMidiDevicesCommand);

    // The recipe names no label parameter and no suffix, so the label follows parameter 0 with
    // nothing after it. No converter is passed either, so `parameterComponents` sets no
    // `segmentedValueDiffer`.
    trackInspectorInstance =
        assembleInspector(parameterComponents<TrackParameterID>(interactor, context_, resources.messageCollector),
                          {.identifier = InspectorIdentifier::track(),
                           .sections = sectionsRepository->sections(InspectorIdentifier::track()),
                           .sectionVisibility = std::make_shared<TrackInspectorSectionVisibilityStrategy>(),
                           .hierarchyViewModel = std::move(inspectorHierarchyViewModel)});
    // Returns a copy. A later call replaces the stored inspector but not the one handed out here.
    return *trackInspectorInstance;
}

ReplaceableInspector
InternalInspectorFactory::regionInspector(const MultiRegionManagerResources& regionManagerResources) const {
    // The region factory lives only for this statement. It picks up `sectionsRepository` as it is
    // now, so a pointer that is replaced between two calls takes effect in the second.
    return regionInspectorFactory().regionInspector(regionManagerResources);
}

Inspector InternalInspectorFactory::takeFolder(const MultiRegionManagerResources& regionManagerResources) const {
    return regionInspectorFactory().takeFolder(regionManagerResources);
}

Inspector InternalInspectorFactory::take(const MultiRegionManagerResources& regionManagerResources) const {
    return regionInspectorFactory().take(regionManagerResources);
}

Inspector InternalInspectorFactory::regionDefaultValuesInspector(
    const MultiRegionManagerResources& regionManagerResources) const {
    return regionInspectorFactory().regionDefaultValuesInspector(regionManagerResources);
}

ReplaceableInspector
InternalInspectorFactory::regionInCellInspector(const MultiRegionManagerResources& regionManagerResources) const {
    return regionInspectorFactory().regionInCellInspector(regionManagerResources);
}

ReplaceableInspector InternalInspectorFactory::cellInspector(const MultiClipManagerResources& resources) const {
    return cellInspectorFactory().cellInspector(resources);
}

Inspector InternalInspectorFactory::cellDefaultValuesInspector(const MultiClipManagerResources& resources) const {
    return cellInspectorFactory().cellDefaultValuesInspector(resources);
}

void InternalInspectorFactory::restore(
    const std::shared_ptr<const InspectorSectionRepository>& inspectorSectionsRepository) {
    // One branch is an lvalue and the other a temporary, so the conditional yields a temporary
    // repository in both cases, a copy if the argument is not null. It lives until the end of the
    // statement, which is long enough for the copying. The target stays the same object, so
    // whoever holds the pointer sees the result.
    sectionsRepository->copyInspectorSections(inspectorSectionsRepository ? *inspectorSectionsRepository
                                                                          : InspectorSectionRepository());
}

// Each field of the region context has to be listed here. One that is left out compiles, but falls
// back to the null or empty default of `RegionInspectorFactoryContext` and not to the do-nothing
// default of the internal context.
RegionInspectorFactory InternalInspectorFactory::regionInspectorFactory() const {
    return RegionInspectorFactory({
        .sectionsRepository = sectionsRepository,
        .parameterUpdatePublisher = context_.parameterUpdatePublisher,
        .undoTransaction = context_.undoTransaction,
        .midiEventFormatter = context_.midiEventFormatter,
        .inspectorHierarchyViewModel = context_.inspectorHierarchyViewModel,
        .regionInspectorMenuEnumerators = context_.regionInspectorMenuEnumerators,
        .setRegionQuantizationValue = context_.setRegionQuantizationValue,
        .getRegionNameForMultipleRegions = context_.getRegionNameForMultipleRegions,
        .useIndividualRegionColors = context_.useIndividualRegionColors,
    });
}

// The same hand-over for cells, without the quantization and region name callbacks. The
// initializers must keep the order in which `CellInspectorFactoryContext` declares its fields.
CellInspectorFactory InternalInspectorFactory::cellInspectorFactory() const {
    return CellInspectorFactory({
        .sectionsRepository = sectionsRepository,
        .parameterUpdatePublisher = context_.parameterUpdatePublisher,
        .undoTransaction = context_.undoTransaction,
        .midiEventFormatter = context_.midiEventFormatter,
        .inspectorHierarchyViewModel = context_.inspectorHierarchyViewModel,
        .cellInspectorMenuEnumerators = context_.cellInspectorMenuEnumerators,
        .useIndividualRegionColors = context_.useIndividualRegionColors,
    });
}

} // namespace zq
