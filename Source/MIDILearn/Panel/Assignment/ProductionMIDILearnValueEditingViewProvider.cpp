/*
 * Picks the editor for an assignment from three answers: how the control sends values, what kind
 * of parameter it moves, and what it does to that parameter. The first two lead to one of fifteen
 * editors, while a custom behavior overrides both. The result is a ViewRecipe and not a finished
 * widget. A second entry point takes the behavior directly and returns only the value rows for it;
 * the continuous-toggle editor calls back into it.
 */
#include "ZQApplication/MIDILearn/Panel/Assignment/ProductionMIDILearnValueEditingViewProvider.h"

#include "ZQApplication/MIDILearn/Panel/Assignment/ValueEditors.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/ValueSections.h"
#include "ZQApplication/Platform/Cases.h"

namespace zq {

// The view model and the controller go into one row object, which is handed on to each editor.
// Nothing is read from the assignment yet.
ProductionMIDILearnValueEditingViewProvider::ProductionMIDILearnValueEditingViewProvider(
    std::shared_ptr<ParameterListViewModel> viewModel, std::shared_ptr<ParameterUpdateController> controller,
    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel, std::shared_ptr<CSAssignment> assignment)
    : row_{std::move(viewModel), std::move(controller)},
      panelSizeViewModel_(std::move(panelSizeViewModel)),
      assignment_(std::move(assignment)) {}

ViewRecipe ProductionMIDILearnValueEditingViewProvider::makeValueEditingView() const {
    using enum MIDILearnAssignmentMidiBehavior::Behavior;
    // These two come first because the Orvid behavior is worked out from both of them.
    const auto midiBehavior = midiBehavior_.behavior(*assignment_);
    const auto destination = orvidDestination_.behavior(*assignment_);
    const bool isCustom = orvidBehavior_.behavior(*assignment_, midiBehavior, destination) == OrvidBehavior::custom;

    // A custom Orvid behavior wins over the MIDI behavior: a relative control with custom behavior
    // skips the relative case and ends at the custom editor below.
    switch (isCustom ? custom : midiBehavior) {
    case continuous:
        return makeContinuousMidiBehaviorView(destination);
    case relative:
        return makeRelativeMidiBehaviorView(destination);
    case continuousToggle:
        return makeContinuousToggleMidiBehaviorView(destination);
    case toggle:
        return makeToggleMidiBehaviorView(destination);
    case trigger:
        return makeTriggerMidiBehaviorView(destination);
    case custom:
        break;
    }
    // Reached for custom, and also for a value that matches none of the cases.
    return ViewRecipe::of<MIDILearnAssignmentValueCustomOrvidControlView>(row_);
}

ViewRecipe ProductionMIDILearnValueEditingViewProvider::makeOrvidBehaviorEditingView(Int behavior) const {
    using enum OrvidBehavior;
    // A raw value that matches no case is read as continuous, which has no rows here and so gives
    // the empty recipe.
    switch (caseWithRawValue<MIDILearnAssignmentOrvidBehavior::Behavior>(behavior).value_or(continuous)) {
    case custom:
        return ViewRecipe::of<MIDILearnAssignmentValueCustomOrvidControlView>(row_);
    case toggleMomentary:
    case toggleOnPress:
    case toggleOnRelease:
        return ViewRecipe::of<MIDILearnAssignmentValueToggleDefaultView>(row_);
    case increment:
        // False selects the wording for a toggle and keeps the Repeat Until Released row.
        return ViewRecipe::of<MIDILearnAssignmentValueToggleIncrementView>(row_, false);
    case setValueOnPress:
    case setValueOnRelease:
        return ViewRecipe::of<MIDILearnAssignmentValueToggleSetValueView>(row_);
    default:
        return {};
    }
}

// The editor types are given in the order continuous, toggle, trigger. Extra arguments reach only
// the continuous editor, so the other two must be constructible from the row alone.
template <class ForContinuous, class ForToggle, class ForTrigger, class... More>
ViewRecipe ProductionMIDILearnValueEditingViewProvider::editor(Destination destination,
                                                               More... moreForContinuous) const {
    if (destination == Destination::toggle)
        return ViewRecipe::of<ForToggle>(row_);
    if (destination == Destination::trigger)
        return ViewRecipe::of<ForTrigger>(row_);
    // Every destination other than toggle and trigger ends here.
    return ViewRecipe::of<ForContinuous>(row_, moreForContinuous...);
}

ViewRecipe ProductionMIDILearnValueEditingViewProvider::makeContinuousMidiBehaviorView(Destination destination) const {
    return editor<ContinuousMidiBehavior_ContinuousOrvidDestinationView,
                  ContinuousMidiBehavior_ToggleOrvidDestinationView,
                  ContinuousMidiBehavior_TriggerOrvidDestinationView>(destination);
}

ViewRecipe ProductionMIDILearnValueEditingViewProvider::makeRelativeMidiBehaviorView(Destination destination) const {
    return editor<RelativeMidiBehavior_ContinuousOrvidDestinationView, RelativeMIDIBehavior_ToggleOrvidDestinationView,
                  RelativeMIDIBehavior_TriggerOrvidDestinationView>(destination);
}

ViewRecipe
ProductionMIDILearnValueEditingViewProvider::makeContinuousToggleMidiBehaviorView(Destination destination) const {
    // The continuous editor asks this provider for its value rows whenever it needs them, so it
    // gets shared ownership. shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the
    // provider.
    return editor<ContinuousToggleMidiBehavior_ContinuousOrvidDestinationView,
                  ContinuousToggleMidiBehavior_ToggleOrvidDestinationView,
                  ContinuousToggleMidiBehavior_TriggerOrvidDestinationView>(destination, shared_from_this());
}

ViewRecipe ProductionMIDILearnValueEditingViewProvider::makeToggleMidiBehaviorView(Destination destination) const {
    return editor<ToggleMidiBehavior_ContinuousOrvidDestinationView, ToggleMidiBehavior_ToggleOrvidDestinationView,
                  ToggleMidiBehavior_TriggerOrvidDestinationView>(destination);
}

ViewRecipe ProductionMIDILearnValueEditingViewProvider::makeTriggerMidiBehaviorView(Destination destination) const {
    return editor<TriggerMidiBehavior_ContinuousOrvidDestinationView, TriggerMidiBehavior_ToggleOrvidDestinationView,
                  TriggerMidiBehavior_TriggerOrvidDestinationView>(destination);
}

} // namespace zq
