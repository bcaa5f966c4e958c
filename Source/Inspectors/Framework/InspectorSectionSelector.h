#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorSectionVisibilityStrategy.h"
#include "ZQApplication/Inspectors/Framework/InspectorViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterViewModelUpdateDelegate.h"

namespace zq {

/// After each of the presenter's passes it shows the sections that the strategy asks for, hides the others, and hands
/// the news on to its own delegate.
class InspectorSectionSelector final : public ParameterViewModelUpdateDelegate {
public:
    /// Without a strategy every section is visible. It keeps `updateDelegate` alive.
    explicit InspectorSectionSelector(std::shared_ptr<InspectorViewModel> viewModel,
                                      std::shared_ptr<InspectorSectionVisibilityStrategy> visibilityStrategy = nullptr,
                                      std::shared_ptr<ParameterViewModelUpdateDelegate> updateDelegate = nullptr);

    void presenterDidUpdateViewModel(const ParameterListViewModel& viewModel) override;

    std::vector<InspectorSectionID> visibleSectionIDs(const ParameterListViewModel& viewModel) const;
    /// Writes only the sections that change.
    void updateSectionVisibility(const ParameterListViewModel& viewModel) const;

    std::shared_ptr<InspectorViewModel> inspectorViewModel;

private:
    std::shared_ptr<InspectorSectionVisibilityStrategy> visibilityStrategy_;
    std::shared_ptr<ParameterViewModelUpdateDelegate> updateDelegate_;
};

} // namespace zq
