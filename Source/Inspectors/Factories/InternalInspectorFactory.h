#pragma once

#include "ZQApplication/Inspectors/Factories/CellInspectorFactory.h"
#include "ZQApplication/Inspectors/Factories/RegionInspectorFactory.h"
#include "ZQApplication/Inspectors/Track/TrackInspectorMenuEnumerators.h"
#include "ZQApplication/Inspectors/Track/ZQMultiTrackManagerResources.h"
#include "ZQApplication/Platform/Command.h"

namespace zq {

/// What the track, region and cell inspectors share. Whatever the host leaves out does nothing.
struct InternalInspectorFactoryContext {
    /// The host's display of the value that is being edited.
    std::shared_ptr<ParameterUpdatePublisher> parameterUpdatePublisher =
        std::make_shared<ParameterUpdatePublisherNullObject>();
    std::shared_ptr<UndoTransaction> undoTransaction = std::make_shared<UndoTransactionNullObject>();
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter = std::make_shared<NullObjectMidiEventFormatter>();
    /// Gets the label of the region and cell inspectors; usually the container's.
    std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel =
        std::make_shared<InspectorHierarchyViewModel>();
    TrackInspectorMenuEnumerators trackInspectorMenuEnumerators{};
    RegionInspectorMenuEnumerators regionInspectorMenuEnumerators{};
    /// Told each quantization that the user picks for a region.
    std::function<void(TGrooveID)> setRegionQuantizationValue = [](TGrooveID) {};
    /// The text for a selection of that many regions whose names differ.
    std::function<std::string(std::int32_t)> getRegionNameForMultipleRegions = [](std::int32_t) {
        return std::string();
    };
    /// Whether regions and cells have colours of their own.
    std::function<bool()> useIndividualRegionColors = [] { return false; };
    CellInspectorMenuEnumerators cellInspectorMenuEnumerators{};
};

/// Builds the track, region and cell inspectors with which the host answers its `InspectorProvider` operations.
///
/// Every call builds a new inspector over the host objects it is given. All of them share the section objects of
/// `sectionsRepository`, which is what the host stores between runs.
class InternalInspectorFactory {
public:
    explicit InternalInspectorFactory(InternalInspectorFactoryContext context) : context_(std::move(context)) {}

    /// Its updates start disabled, and its label goes to `inspectorHierarchyViewModel`. The command may be null.
    Inspector trackInspector(const ZQMultiTrackManagerResources& resources,
                             std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel,
                             std::shared_ptr<Command> showBluetoothMidiDevicesCommand);

    ReplaceableInspector regionInspector(const MultiRegionManagerResources& regionManagerResources) const;
    Inspector takeFolder(const MultiRegionManagerResources& regionManagerResources) const;
    Inspector take(const MultiRegionManagerResources& regionManagerResources) const;
    Inspector regionDefaultValuesInspector(const MultiRegionManagerResources& regionManagerResources) const;
    ReplaceableInspector regionInCellInspector(const MultiRegionManagerResources& regionManagerResources) const;

    ReplaceableInspector cellInspector(const MultiClipManagerResources& resources) const;
    Inspector cellDefaultValuesInspector(const MultiClipManagerResources& resources) const;

    /// Opens and closes the sections as they were stored, also in inspectors that are built already.
    /// Null brings back the defaults.
    void restore(const std::shared_ptr<const InspectorSectionRepository>& inspectorSectionsRepository);

    RegionInspectorFactory regionInspectorFactory() const;
    CellInspectorFactory cellInspectorFactory() const;

    /// Never null. Replacing it affects only the inspectors that are built afterwards.
    std::shared_ptr<InspectorSectionRepository> sectionsRepository = std::make_shared<InspectorSectionRepository>();
    /// The track inspector that was built last.
    std::optional<Inspector> trackInspectorInstance;

private:
    InternalInspectorFactoryContext context_;
};

} // namespace zq
