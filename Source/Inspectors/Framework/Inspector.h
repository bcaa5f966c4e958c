#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorViewModel.h"

namespace zq {

class ParameterUpdateController;
class ParameterViewModelUpdateDelegate;

/// What a factory builds for one level of the hierarchy. Copies share everything, and the last one keeps the
/// interactor behind the controller alive.
struct Inspector {
    std::shared_ptr<InspectorViewModel> viewModel{};
    std::shared_ptr<ParameterUpdateController> controller{};
    /// Kept here because the presenter that calls it holds it weakly. May be null.
    std::shared_ptr<ParameterViewModelUpdateDelegate> viewModelUpdateDelegate{};

    /// Shows nothing and does nothing; a new one each time.
    static Inspector nullObject();

    InspectorTag tag() const { return viewModel->inspectorIdentifier.tag; }
};

/// A hierarchy, outermost level first.
using Inspectors = std::vector<Inspector>;

/// The index of the first inspector of this kind.
std::optional<Int> levelOf(const Inspectors& inspectors, InspectorTag tag);

} // namespace zq
