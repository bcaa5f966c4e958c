#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterViewModelUpdateDelegate.h"

namespace zq {

/// Keeps the hierarchy bar's label equal to one parameter's text followed by a suffix. The label is empty when the
/// inspector has no such parameter.
class InspectorHierarchyLabelUpdater final : public ParameterViewModelUpdateDelegate {
public:
    InspectorHierarchyLabelUpdater(Int updateFromParameterWithID,
                                   std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel,
                                   std::string suffix = {});

    void presenterDidUpdateViewModel(const ParameterListViewModel& viewModel) override;

private:
    Int parameterID_;
    std::shared_ptr<InspectorHierarchyViewModel> inspectorHierarchyViewModel_;
    std::string suffix_;
};

} // namespace zq
