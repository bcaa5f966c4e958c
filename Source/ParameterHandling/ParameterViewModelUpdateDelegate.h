#pragma once

namespace zq {

class ParameterListViewModel;

/// Told each time the presenter has brought the view models up to date.
class ParameterViewModelUpdateDelegate {
public:
    virtual ~ParameterViewModelUpdateDelegate() = default;

    virtual void presenterDidUpdateViewModel(const ParameterListViewModel& viewModel) = 0;
};

} // namespace zq
