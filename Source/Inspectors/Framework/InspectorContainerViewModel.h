#pragma once

#include "ZQApplication/Inspectors/Framework/Inspector.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"

namespace zq {

/// The root of the host's inspector area: the hierarchy bar and the inspector that is shown. The host creates and
/// renders it; the selector writes it.
class InspectorContainerViewModel : public Observable {
public:
    Published<std::shared_ptr<InspectorHierarchyViewModel>> hierarchyViewModel{
        this, std::make_shared<InspectorHierarchyViewModel>()};
    Published<std::shared_ptr<InspectorViewModel>> viewModel{this, InspectorViewModel::nullObject()};
    Published<Inspector> currentInspector{this, Inspector::nullObject()};
};

} // namespace zq
