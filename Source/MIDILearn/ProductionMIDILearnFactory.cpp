/*
 * Builds MIDI Learn panels and the details pages that they open. The constructor asks the control
 * surface factory once for the host's services and keeps them with the settings in `Shared`. Each
 * call of `midiLearnPanelView` then puts new view models, a resizer and a controller around them,
 * and gives the view's environment an action that ends in `Shared::makePage`. The panels and pages
 * of one factory thus work on the same recent assignments, control surface controller and
 * navigation transition.
 */
#include "ZQApplication/MIDILearn/ProductionMIDILearnFactory.h"

#include "ZQApplication/Host/ControlSurface/CSAssignmentNullObject.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentInteractor.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentParameterID.h"
#include "ZQApplication/MIDILearn/Engine/MakeViewAction.h"
#include "ZQApplication/MIDILearn/Engine/ProductionMIDILearnController.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnAssignmentDetailsView.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/ProductionMIDILearnValueEditingViewProvider.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelView.h"
#include "ZQApplication/ParameterHandling/ParameterComponentsBuilder.h"
#include "ZQApplication/Platform/Views/Environment.h"

namespace zq {

// The factory and the page action of each panel hold this together, so a panel can still build
// pages after the factory has gone. The members are const and set once, but the objects that they
// point to are shared by all panels.
struct ProductionMIDILearnFactory::Shared {
    Shared(CSControlSurfaceFactory& host, Context settings)
        : context(std::move(settings)),
          controlSurfaceController(host.createControlSurfaceController()),
          recentAssignments(host.recentAssignments()),
          assignedParameterListProvider(host.touchedParamIdentifierListProvider()),
          midiMessageHistory(host.midiMessageHistory()) {}

    MIDILearnAssignmentDetailsView* makePage(const Uuid& id, std::shared_ptr<MIDILearnController> controller,
                                             std::shared_ptr<MIDILearnPanelResizer> resizer,
                                             std::shared_ptr<MIDILearnNavigationStackController> navigation) const {
        // Looked up once, so that the interactor and the value editors work on the same object,
        // also when a null object has to stand in for an assignment that was not found.
        const auto assignment = orNullObject(recentAssignments->assignmentForId(id));
        const auto interactor = std::make_shared<MIDILearnAssignmentInteractor>(
            id, assignment, recentAssignments, controlSurfaceController, context.sendDebugInfo);
        // An empty `std::function` throws when called, hence the test. The delegate arrives as a
        // weak pointer, so the receiver does not keep the interactor alive.
        if (context.setMIDILearnAssignmentInteractorMessageCollectorDelegate)
            context.setMIDILearnAssignmentInteractorMessageCollectorDelegate(interactor);

        // `build` returns a reference to the temporary builder. Plain `auto` copies the builder
        // before the temporary dies at the end of the statement; `auto&` would dangle.
        const auto components = ParameterComponentsBuilder().build<MIDILearnAssignmentParameterID>(interactor);
        // This reads `resizer`, so it has to come before the `std::move(resizer)` below.
        const auto editors = std::make_shared<ProductionMIDILearnValueEditingViewProvider>(
            components.viewModel(), components.controller(), resizer->panelSizeViewModel(), assignment);
        return new MIDILearnAssignmentDetailsView(id, components.viewModel(), components.controller(),
                                                  std::move(controller), std::move(resizer),
                                                  navigationTransitionViewModel, editors, std::move(navigation));
    }

    const Context context;
    const std::shared_ptr<CSControlSurfaceController> controlSurfaceController;
    const std::shared_ptr<CSLearnRecentAssignments> recentAssignments;
    const std::shared_ptr<CSTouchedParamIdentifierListProvider> assignedParameterListProvider;
    const std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory;
    // One for the whole factory: the resizer of each panel and each details page get this same
    // object.
    const std::shared_ptr<MIDILearnNavigationStackTransitionViewModel> navigationTransitionViewModel =
        std::make_shared<MIDILearnNavigationStackTransitionViewModel>();
};

ProductionMIDILearnFactory::ProductionMIDILearnFactory(Context context) {
    // Taken out before the context is moved, so the stored context holds a null factory and the
    // host's factory is not kept beyond this constructor. It is dereferenced without a test and
    // must not be null.
    const auto host = std::exchange(context.controlSurfaceFactory, nullptr);
    shared_ = std::make_shared<Shared>(*host, std::move(context));
}

QWidget* ProductionMIDILearnFactory::midiLearnPanelView(
    std::shared_ptr<MIDILearnNavigationBarUpdateTrigger> navigationBarUpdateTrigger,
    std::function<void()> dismissAction) {
    const Context& context = shared_->context;
    const auto viewModel = std::make_shared<MIDILearnPanelViewModel>();
    const auto learningState = std::make_shared<MIDILearnLearningStateViewModel>();
    const auto scroll = std::make_shared<MIDILearnPanelScrollViewModel>();
    const auto size = std::make_shared<MIDILearnPanelSizeViewModel>();
    const auto navigation = std::make_shared<MIDILearnNavigationStackController>();
    // Joins the panel's own size with the transition that all panels share.
    const auto resizer = std::make_shared<MIDILearnPanelResizer>(
        size, shared_->navigationTransitionViewModel, context.availableHeightPublisher, context.initialAvailableHeight);

    const auto controller = std::make_shared<ProductionMIDILearnController>(
        viewModel, learningState, scroll, shared_->controlSurfaceController, shared_->recentAssignments,
        shared_->assignedParameterListProvider, shared_->midiMessageHistory, context.trackDidChangePublisher,
        context.sendDebugInfo, resizer, context.panelUpdateDebounceTime);
    // These are copied and not moved, because the context has to serve the next panel as well.
    // They are set before the view is made, so the view gets a controller that is fully equipped.
    controller->didSelectRecentListItem = context.didSelectRecentListItem;
    controller->isLearningDidChange = context.isLearningDidChange;
    controller->assignmentListDidChange = context.assignmentListDidChange;

    auto* view = new MIDILearnPanelView(viewModel, controller, size, resizer, scroll, navigation,
                                        std::move(navigationBarUpdateTrigger), learningState, std::move(dismissAction));
    // A page navigates in the panel that it was built for, even if the factory has built another since.
    const auto makePage = [shared = shared_, weakNavigation = std::weak_ptr(navigation)](
                              const Uuid& id, auto pageController, auto pageResizer) {
        // The page action does not keep the panel's navigation alive. Once that has gone, the page
        // gets a new stack controller of its own and not a null pointer.
        const auto path = weakNavigation.lock();
        return shared->makePage(id, std::move(pageController), std::move(pageResizer),
                                path ? path : std::make_shared<MIDILearnNavigationStackController>());
    };
    setEnvironment(*view, makeAssignmentDetailsViewAction,
                   MakeViewAction<MIDILearnAssignmentDetailsView, Uuid>{makePage});

    // The member is weak: `controller()` gives the controller of the newest panel, and null once
    // that one is destroyed. An earlier panel goes on with its own controller but can no longer be
    // reached from here.
    controller_ = controller;
    if (context.setMIDILearnRecentItemListUpdaterDelegate)
        context.setMIDILearnRecentItemListUpdaterDelegate(controller_);
    return view;
}

} // namespace zq
