#pragma once

#include "ZQApplication/Inspectors/Framework/Hierarchy/InspectorHierarchyGestures.h"
#include "ZQApplication/Inspectors/Framework/InspectorHierarchyViewModel.h"
#include "ZQApplication/Platform/Views/View.h"

class QTabBar;
class QToolButton;

namespace zq {
class Label;
}

namespace zq::example {

/// The bar above the inspector: its levels, and below them Up, the name of the selection, and the pin.
/// The library keeps the state and leaves the drawing to the host.
class HierarchyBar final : public View<> {
public:
    HierarchyBar(std::shared_ptr<InspectorHierarchyViewModel> viewModel,
                 const std::shared_ptr<InspectorHierarchyLevelController>& levelController,
                 const std::shared_ptr<InspectorHierarchyPinController>& pinController);

private:
    void refresh() override;
    void refreshLevels();

    std::shared_ptr<InspectorHierarchyViewModel> viewModel_;
    QTabBar* levels_;
    QToolButton* up_;
    Label* label_;
    QToolButton* pin_;
};

} // namespace zq::example
