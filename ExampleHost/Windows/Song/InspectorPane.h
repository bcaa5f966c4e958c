#pragma once

#include "ZQApplication/Inspectors/Framework/InspectorContainerViewModel.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq::example {

/// Shows the container's current inspector. It keeps the view that it last built for each kind, so that going back to
/// an inspector, or selecting another region, builds nothing.
class InspectorPane final : public View<> {
public:
    explicit InspectorPane(std::shared_ptr<InspectorContainerViewModel> container);

private:
    struct Page {
        std::shared_ptr<InspectorViewModel> viewModel;
        QWidget* view = nullptr;
    };

    void refresh() override;

    std::shared_ptr<InspectorContainerViewModel> container_;
    std::map<InspectorTag, Page> pages_;
};

} // namespace zq::example
