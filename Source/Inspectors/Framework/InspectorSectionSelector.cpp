/*
 * Sets each section's visibility from the ids that the strategy returns for the current
 * parameters, then passes the update on. An id that the view model has no section for has no
 * effect.
 */
#include "ZQApplication/Inspectors/Framework/InspectorSectionSelector.h"

namespace zq {

InspectorSectionSelector::InspectorSectionSelector(
    std::shared_ptr<InspectorViewModel> viewModel,
    std::shared_ptr<InspectorSectionVisibilityStrategy> visibilityStrategy,
    std::shared_ptr<ParameterViewModelUpdateDelegate> updateDelegate)
    : inspectorViewModel(std::move(viewModel)),
      visibilityStrategy_(std::move(visibilityStrategy)),
      updateDelegate_(std::move(updateDelegate)) {}

void InspectorSectionSelector::presenterDidUpdateViewModel(const ParameterListViewModel& viewModel) {
    // Visibility goes first, so the delegate already finds the sections in their new state.
    updateSectionVisibility(viewModel);
    if (updateDelegate_)
        updateDelegate_->presenterDidUpdateViewModel(viewModel);
}

std::vector<InspectorSectionID>
InspectorSectionSelector::visibleSectionIDs(const ParameterListViewModel& viewModel) const {
    // An empty answer hides every section; it is not the same as having no strategy.
    if (visibilityStrategy_)
        return visibilityStrategy_->visibleSections(viewModel);
    std::vector<InspectorSectionID> all;
    for (const auto& section : inspectorViewModel->sections)
        all.push_back(section->id);
    return all;
}

void InspectorSectionSelector::updateSectionVisibility(const ParameterListViewModel& viewModel) const {
    const auto visible = visibleSectionIDs(viewModel);
    // The local pointer keeps the view model and its list alive for the whole loop, even if an
    // observer of isVisible replaces the public member.
    for (const auto inspector = inspectorViewModel; const auto& section : inspector->sections)
        section->isVisible.setIfChanged(std::ranges::find(visible, section->id) != visible.end());
}

} // namespace zq
