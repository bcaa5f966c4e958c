/*
 * Builds the inspector for cells and the one for cell default values along a single path. Each
 * public method fills a Kind with an identifier and two strategies, and buildCellInspector turns
 * it into an interactor, parameter components and section visibility. The interactor links these
 * parts: it is the message collector's delegate and the source for the components.
 */
#include "ZQApplication/Inspectors/Factories/CellInspectorFactory.h"

#include "ZQApplication/Inspectors/Cell/CellInspectorInteractor.h"
#include "ZQApplication/Inspectors/Cell/CellInspectorSectionVisibilityStrategy.h"

namespace zq {

// Holds all that differs between the two inspectors, so the shared builder needs no branch on
// which one it makes.
struct CellInspectorFactory::Kind {
    InspectorIdentifier identifier;
    std::shared_ptr<CellInspectorInteractorStrategy> interactorStrategy;
    std::shared_ptr<CellParameterVisibilityCalculationStrategy> parameterVisibility;
};

ReplaceableInspector CellInspectorFactory::cellInspector(const MultiClipManagerResources& resources) const {
    const Kind kind{
        InspectorIdentifier::cell(), std::make_shared<RegularCellInspectorInteractorStrategy>(resources.clipProperties),
        std::make_shared<RegularCellParameterVisibilityCalculationStrategy>(context_.useIndividualRegionColors)};
    return buildCellInspector(kind, resources);
}

Inspector CellInspectorFactory::cellDefaultValuesInspector(const MultiClipManagerResources& resources) const {
    const Kind kind{InspectorIdentifier::cellDefaults(),
                    std::make_shared<DefaulValuesCellInspectorInteractorStrategy>(resources.clipProperties),
                    std::make_shared<CellDefaultValuesParameterVisibilityCalculationStrategy>()};
    // Hands out only the inspector and drops the interactor that is paired with it for a regular
    // cell.
    return buildCellInspector(kind, resources).inspector;
}

ReplaceableInspector CellInspectorFactory::buildCellInspector(const Kind& kind,
                                                              const MultiClipManagerResources& resources) const {
    const auto interactor = std::make_shared<CellInspectorInteractor>(
        resources.clipProperties, resources.clipRelativeProperties, resources.converter, kind.interactorStrategy,
        CellParameterVisibility(kind.parameterVisibility), context_.cellInspectorMenuEnumerators);
    // Set before the components are built with the same collector, so that a message sent from
    // then on has a receiver.
    resources.setCellInspectorMessageCollectorDelegate(interactor);
    auto components = parameterComponents<CellParameterID>(
        interactor, context_, resources.cellInspectorMessageCollector, resources.converter);
    // Asks the same strategy that drives the interactor, so the sections and the interactor cannot
    // disagree on whether default values are shown.
    const auto sectionVisibility =
        std::make_shared<CellInspectorSectionVisibilityStrategy>(kind.interactorStrategy->showsDefaultValues());
    // The components are moved into the inspector and must not be used after this. Identifier and
    // sections both come from the kind, which keeps them matched.
    return {
        assembleInspector(std::move(components), {.identifier = kind.identifier,
                                                  .sections = context_.sectionsRepository->sections(kind.identifier),
                                                  .sectionVisibility = sectionVisibility,
                                                  .hierarchyViewModel = context_.inspectorHierarchyViewModel}),
        interactor};
}

} // namespace zq
