/*
 * Joins finished parameter components, a new view model and a chain of update delegates into one
 * `Inspector`, and uses up the recipe on the way.
 */
#include "ZQApplication/Inspectors/Factories/InspectorAssembly.h"

#include "ZQApplication/Inspectors/Framework/InspectorHierarchyLabelUpdater.h"
#include "ZQApplication/Inspectors/Framework/InspectorSectionSelector.h"

namespace zq {

Inspector assembleInspector(ParameterComponentsBuilder components, InspectorRecipe recipe) {
    std::shared_ptr<ParameterViewModelUpdateDelegate> delegate = std::make_shared<InspectorHierarchyLabelUpdater>(
        recipe.labelParameterID, std::move(recipe.hierarchyViewModel), std::move(recipe.labelSuffix));
    const auto viewModel = std::make_shared<InspectorViewModel>(std::move(recipe.identifier),
                                                                std::move(recipe.sections), components.viewModel());
    // The selector needs the view model and wraps the label updater, so both must exist first.
    // Without a strategy the label updater stays the only delegate.
    if (recipe.sectionVisibility)
        delegate = std::make_shared<InspectorSectionSelector>(viewModel, std::move(recipe.sectionVisibility), delegate);
    // Set after the wrapping, so that the components get the outermost delegate of the chain.
    components.setParameterViewModelUpdateDelegate(delegate);
    return {viewModel, components.controller(), delegate};
}

} // namespace zq
