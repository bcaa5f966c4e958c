/*
 * Declares the builder behind the region, take folder, take, default values and region in cell
 * inspectors. A factory holds nothing but its context, and its builders are const and get the
 * host's region manager resources with each call. Internally the work has two stages: a `Kind` is
 * filled in, then an inspector is built from it.
 */
#pragma once

#include "ZQApplication/Inspectors/Factories/InspectorAssembly.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionRepository.h"
#include "ZQApplication/Inspectors/Region/MultiRegionManagerResources.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorMenuEnumerators.h"

namespace zq {

/// The region builders' share of `InternalInspectorFactoryContext`, with the factory's sections.
struct RegionInspectorFactoryContext {
    // Must be set before anything is built, as `buildRegionInspector` dereferences it without a
    // check.
    std::shared_ptr<InspectorSectionRepository> sectionsRepository{};
    std::shared_ptr<ParameterUpdatePublisher> parameterUpdatePublisher{};
    std::shared_ptr<UndoTransaction> undoTransaction{};
    std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter{};
    std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel{};
    RegionInspectorMenuEnumerators regionInspectorMenuEnumerators{};
    // Empty by default, unlike its do-nothing counterpart in the internal context. Calling it in
    // that state would throw.
    std::function<void(TGrooveID)> setRegionQuantizationValue{};
    std::function<std::string(std::int32_t)> getRegionNameForMultipleRegions{};
    std::function<bool()> useIndividualRegionColors{};
};

/// Builds the five kinds of region inspector for `InternalInspectorFactory`. All but the defaults show the region
/// inspector's own section objects.
class RegionInspectorFactory {
public:
    explicit RegionInspectorFactory(RegionInspectorFactoryContext context) : context_(std::move(context)) {}

    ReplaceableInspector regionInspector(const MultiRegionManagerResources& resources) const;
    Inspector takeFolder(const MultiRegionManagerResources& resources) const;
    Inspector take(const MultiRegionManagerResources& resources) const;
    Inspector regionDefaultValuesInspector(const MultiRegionManagerResources& resources) const;
    ReplaceableInspector regionInCellInspector(const MultiRegionManagerResources& resources) const;

private:
    // Defined in the .cpp file. The declarations below may still return it and take it by value,
    // since only their definitions and calls need the complete type.
    struct Kind;

    Kind regularKind(InspectorIdentifier identifier, const MultiRegionManagerResources& resources) const;
    // Takes the `Kind` by value because it moves the identifier out of it.
    ReplaceableInspector buildRegionInspector(Kind kind, const MultiRegionManagerResources& resources) const;

    RegionInspectorFactoryContext context_;
};

} // namespace zq
