/*
 * Connects a parameter store with new view models in both directions. The presenter becomes the
 * store's delegate and fills the view models, while the controller takes the changes back to the
 * store. Each `build` makes a new set, so pointers copied from an earlier one still lead to the
 * earlier objects.
 */
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"

#include "ZQApplication/ParameterHandling/ParameterPresenter.h"
#include "ZQApplication/ParameterHandling/ProductionParameterUpdateController.h"
#include "ZQApplication/Platform/Assert.h"

namespace zq {

ParameterComponentsBuilder& ParameterComponentsBuilder::build(const std::shared_ptr<ParameterStore>& store,
                                                              const std::vector<RawParameterID>& parameterIDs,
                                                              const ParameterComponentsOptions& options) {
    ParameterListViewModel::Parameters parameters;
    // A repeated identifier replaces the view model made before it, so each has just one.
    for (const Int id : parameterIDs)
        parameters[id] = std::make_shared<ParameterViewModel>(id);
    viewModel_ = std::make_shared<ParameterListViewModel>();
    viewModel_->parameters = std::move(parameters);

    // The option may be null, so the presenter gets a silent service in its place.
    const auto announcements = options.axAnnouncementService
                                   ? options.axAnnouncementService
                                   : std::make_shared<AccessibilityAnnouncementServiceNullObject>();
    presenter_ =
        std::make_shared<ParameterPresenter>(viewModel_, options.midiEventFormatter, options.parameterPublisher,
                                             options.segmentedValueDiffer, announcements);
    // Set before the store learns of the presenter, so that whatever the store sends finds the
    // delegate in place.
    presenter_->delegate = options.parameterViewModelUpdateDelegate;
    store->setDelegate(presenter_);
    controller_ = std::make_shared<ProductionParameterUpdateController>(store, presenter_, options.undoTransaction,
                                                                        options.clipboard, options.messageCollector);
    return *this;
}

void ParameterComponentsBuilder::setParameterViewModelUpdateDelegate(
    std::weak_ptr<ParameterViewModelUpdateDelegate> delegate) {
    // Before `build` there is nothing to hold the delegate, and it is dropped.
    if (Assert::isTrue(presenter_ != nullptr, "There is no presenter before build()"))
        presenter_->delegate = std::move(delegate);
}

} // namespace zq
