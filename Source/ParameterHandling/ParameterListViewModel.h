#pragma once

#include "ZQApplication/ParameterHandling/ParameterViewModel.h"

namespace zq {

/// The view models of one inspector, by parameter identifier.
class ParameterListViewModel : public Observable {
public:
    using Parameters = std::map<Int, std::shared_ptr<ParameterViewModel>>;

    /// A new `NullParameterViewModel` when there is no such parameter.
    std::shared_ptr<ParameterViewModel> parameter(RawParameterID id) const {
        const auto found = parameters().find(id);
        return found == parameters().end() ? std::make_shared<NullParameterViewModel>() : found->second;
    }

    Published<Parameters> parameters{this};
    /// Announces each time the view models have taken what the store read from the host, changed or not. A view that
    /// also asks the host for something itself observes it: two answers that look alike to the view models, such as
    /// two values that no menu item has, can differ to that view.
    Observable storeDidUpdate;
};

} // namespace zq
