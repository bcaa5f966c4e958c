/*
 * Switches the visible inspector view to follow the container, with one page per tag, and rebuilds
 * a page when the inspector brings a different view model object.
 */
#include "ExampleHost/Windows/Song/InspectorPane.h"

#include "ExampleHost/Windows/Song/InspectorViews.h"
#include "ZQApplication/Platform/Views/Accessibility.h"
#include "ZQApplication/Platform/Views/Stack.h"
#include "ZQApplication/PropertyViews/Modifiers.h"

namespace zq::example {

InspectorPane::InspectorPane(std::shared_ptr<InspectorContainerViewModel> container)
    : container_(std::move(container)) {
    zqAccessibilityIdentifier(*this, "inspectorPane");
    setLayout(vStackLayout({}));
    quickHelpAccess(this);
    observe(*container_);
}

void InspectorPane::refresh() {
    const Inspector inspector = container_->currentInspector();
    for (const auto& [tag, page] : pages_) {
        if (tag != inspector.tag())
            page.view->hide();
    }
    // A tag seen for the first time gets an empty page here. Its null view model differs from the
    // inspector's, so the view is built below.
    Page& page = pages_[inspector.tag()];
    if (page.viewModel != inspector.viewModel) {
        discard(page.view);
        page = {inspector.viewModel, inspectorView(inspector)};
        layout()->addWidget(page.view);
    }
    page.view->show();
}

} // namespace zq::example
