/*
 * Builds five inspectors through one routine. Each public method describes its inspector as a
 * `Kind`, and `buildRegionInspector` turns that into an interactor, parameter components and the
 * assembled inspector. Four methods start from `regularKind` and change at most a few fields,
 * while the default values fill in a `Kind` of their own. The context is only read, and each call
 * makes a new interactor.
 */
#include "ZQApplication/Inspectors/Factories/RegionInspectorFactory.h"

#include "ZQApplication/Inspectors/Region/RegionInspectorInteractor.h"
#include "ZQApplication/Inspectors/Region/RegionInspectorSectionVisibilityStrategy.h"

namespace zq {

// Holds what differs between the five inspectors. What they have in common, such as menus and the
// quantization callback, comes from the context.
struct RegionInspectorFactory::Kind {
    InspectorIdentifier identifier;
    // The key for looking up the sections, kept apart from `identifier` so that several kinds can
    // share them. A take, for example, has the identifier `take()` but looks up the sections of
    // `region()`.
    InspectorIdentifier sectionsOf;
    std::shared_ptr<RegionInspectorInteractorStrategy> interactorStrategy;
    std::shared_ptr<ParameterVisibilityCalculationStrategy> parameterVisibility;
    // If this were null, `assembleInspector` would leave out the section selector.
    std::shared_ptr<InspectorSectionVisibilityStrategy> sectionVisibility;
    // Reaches the interactor as part of `RegionParameterVisibility`. Only `regionInCellInspector`
    // sets it.
    bool forRegionInCell = false;
};

ReplaceableInspector RegionInspectorFactory::regionInspector(const MultiRegionManagerResources& resources) const {
    return buildRegionInspector(regularKind(InspectorIdentifier::region(), resources), resources);
}

// Differs from `regionInspector` in the identifier, and leaves the replacement state provider out
// of the result.
Inspector RegionInspectorFactory::takeFolder(const MultiRegionManagerResources& resources) const {
    return buildRegionInspector(regularKind(InspectorIdentifier::takeFolder(), resources), resources).inspector;
}

Inspector RegionInspectorFactory::take(const MultiRegionManagerResources& resources) const {
    Kind kind = regularKind(InspectorIdentifier::take(), resources);
    // Replaces two strategies that `regularKind` has just set. The regular interactor strategy and
    // the region's sections stay.
    kind.parameterVisibility = std::make_shared<TakeRegionParameterVisibilityCalculationStrategy>();
    kind.sectionVisibility = std::make_shared<RegionInspectorSectionVisibilityStrategy>(/*showDetailsSection*/ false);
    return buildRegionInspector(std::move(kind), resources).inspector;
}

Inspector RegionInspectorFactory::regionDefaultValuesInspector(const MultiRegionManagerResources& resources) const {
    // Looks up sections under its own identifier, so it does not share those of the region
    // inspector. Its strategies get neither the callback for region names nor the one for colours.
    Kind kind{.identifier = InspectorIdentifier::regionDefaults(),
              .sectionsOf = InspectorIdentifier::regionDefaults(),
              .interactorStrategy =
                  std::make_shared<DefaultValuesRegionInspectorInteractorStrategy>(resources.regionManager),
              .parameterVisibility = std::make_shared<RegionDefaultParameterVisibilityCalculationStrategy>(),
              .sectionVisibility = std::make_shared<DefaultValuesRegionInspectorSectionVisibilityStrategy>()};
    return buildRegionInspector(std::move(kind), resources).inspector;
}

ReplaceableInspector RegionInspectorFactory::regionInCellInspector(const MultiRegionManagerResources& resources) const {
    Kind kind = regularKind(InspectorIdentifier::regionInCell(), resources);
    kind.forRegionInCell = true;
    return buildRegionInspector(std::move(kind), resources);
}

// The common starting point of all kinds but the default values. Both callbacks are handed on
// without being called here, so this step fixes neither a name nor a colour setting.
RegionInspectorFactory::Kind RegionInspectorFactory::regularKind(InspectorIdentifier identifier,
                                                                 const MultiRegionManagerResources& resources) const {
    return {.identifier = std::move(identifier),
            .sectionsOf = InspectorIdentifier::region(),
            .interactorStrategy = std::make_shared<RegularRegionInspectorInteractorStrategy>(
                resources.regionManager, context_.getRegionNameForMultipleRegions),
            .parameterVisibility =
                std::make_shared<RegionParameterVisibilityCalculationStrategy>(context_.useIndividualRegionColors),
            .sectionVisibility =
                std::make_shared<RegionInspectorSectionVisibilityStrategy>(/*showDetailsSection*/ true)};
}

ReplaceableInspector RegionInspectorFactory::buildRegionInspector(Kind kind,
                                                                  const MultiRegionManagerResources& resources) const {
    const auto interactor = std::make_shared<RegionInspectorInteractor>(
        resources, RegionParameterVisibility(kind.parameterVisibility, kind.forRegionInCell), kind.interactorStrategy,
        context_.setRegionQuantizationValue, context_.regionInspectorMenuEnumerators);
    // Passes the converter, unlike the track inspector. If it is not null, `parameterComponents`
    // uses it to set up the calculator for differences between segmented values.
    auto components = parameterComponents<RegionParameterID>(
        interactor, context_, resources.regionManagerMessageCollector, resources.clockAndLengthConverter);
    // The interactor serves twice: as the parameter store beneath the components and as the
    // replacement state provider. Callers that return a plain `Inspector` drop the second role.
    return {
        assembleInspector(std::move(components), {.identifier = std::move(kind.identifier),
                                                  .sections = context_.sectionsRepository->sections(kind.sectionsOf),
                                                  .sectionVisibility = kind.sectionVisibility,
                                                  .hierarchyViewModel = context_.inspectorHierarchyViewModel}),
        interactor};
}

} // namespace zq
