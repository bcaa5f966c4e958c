#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionVisibilityStrategy.h"
#include "ZQApplication/Inspectors/Framework/InspectorStateProviders.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"

// The steps that every builder takes once it has its interactor.

namespace zq {

/// An inspector that gives way to its defaults while nothing of its kind is selected.
struct ReplaceableInspector {
    Inspector inspector{};
    /// Its interactor. The host hands it to the replacement filter for this kind.
    std::shared_ptr<InspectorReplacementStateProvider> replacementStateProvider{};
};

/// What sets one kind of inspector apart.
struct InspectorRecipe {
    InspectorIdentifier identifier{};
    InspectorSections sections{};
    /// Null for an inspector without sections.
    std::shared_ptr<InspectorSectionVisibilityStrategy> sectionVisibility{};

    /// The bar whose label shows the text of the parameter `labelParameterID`, then `labelSuffix`.
    std::shared_ptr<InspectorHierarchyViewModel> hierarchyViewModel{};
    Int labelParameterID = 0;
    std::string labelSuffix{};
};

/// Puts the view model, the section selector and the label updater around parameter components that are built.
Inspector assembleInspector(ParameterComponentsBuilder components, InspectorRecipe recipe);

/// The parameter components over `interactor`, with the publisher, undo transaction and MIDI formatter of a factory's
/// context. Without a converter, a mixed position shows no distance while it is dragged.
template <class ParameterID, class Context>
ParameterComponentsBuilder parameterComponents(const std::shared_ptr<ParameterStore>& interactor,
                                               const Context& context,
                                               std::shared_ptr<MessageCollector> messageCollector,
                                               std::shared_ptr<const ClockAndLengthConverter> converter = nullptr) {
    ParameterComponentsOptions options{.midiEventFormatter = context.midiEventFormatter,
                                       .parameterPublisher = context.parameterUpdatePublisher,
                                       .undoTransaction = context.undoTransaction,
                                       .messageCollector = std::move(messageCollector)};
    if (converter)
        options.segmentedValueDiffer =
            std::make_shared<ProductionSegmentedValueDifferenceCalculator>(std::move(converter));
    ParameterComponentsBuilder components;
    components.build<ParameterID>(interactor, options);
    return components;
}

} // namespace zq
