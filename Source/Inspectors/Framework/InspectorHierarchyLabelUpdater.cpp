/*
 * Copies one parameter's text into the hierarchy bar's label each time the presenter reports an
 * updated view model.
 */
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyLabelUpdater.h"

#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"

namespace zq {

InspectorHierarchyLabelUpdater::InspectorHierarchyLabelUpdater(
    Int updateFromParameterWithID, std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel,
    std::string suffix)
    : parameterID_(updateFromParameterWithID),
      inspectorHierarchyViewModel_(std::move(inspectorHierarchyViewModel)),
      suffix_(std::move(suffix)) {}

void InspectorHierarchyLabelUpdater::presenterDidUpdateViewModel(const ParameterListViewModel& viewModel) {
    const auto parameter = viewModel.parameter(parameterID_);
    // A missing parameter is recognised by its ID, not by a null pointer. The test comes before
    // the suffix is added, so that the suffix does not appear alone.
    const bool isNullParameter = parameter->id == NullParameterViewModel::nullID;
    inspectorHierarchyViewModel_->label.setIfChanged(isNullParameter ? "" : parameter->stringValue() + suffix_);
}

} // namespace zq
