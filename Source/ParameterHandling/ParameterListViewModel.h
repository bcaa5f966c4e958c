#pragma once

#include "ParameterHandling/ParameterViewModel.h"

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
};

} // namespace zq
