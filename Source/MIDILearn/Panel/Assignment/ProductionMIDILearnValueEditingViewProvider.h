#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnAssignmentOrvidBehavior.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentRows.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnValueEditingViewProvider.h"

namespace zq {

class MIDILearnPanelSizeViewModel;

/// Chooses the editor by how the control sends values and what kind of parameter it moves. It asks the assignment
/// afresh each time. One of the editors keeps the provider, so it must be held by a `shared_ptr`.
class ProductionMIDILearnValueEditingViewProvider final
    : public MIDILearnValueEditingViewProvider,
      public std::enable_shared_from_this<ProductionMIDILearnValueEditingViewProvider> {
public:
    using Destination = MIDILearnAssignmentOrvidDestination::Behavior;

    ProductionMIDILearnValueEditingViewProvider(std::shared_ptr<ParameterListViewModel> viewModel,
                                                std::shared_ptr<ParameterUpdateController> controller,
                                                std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
                                                std::shared_ptr<CSAssignment> assignment);

    ViewRecipe makeValueEditingView() const override;
    ViewRecipe makeOrvidBehaviorEditingView(Int behavior) const override;

    ViewRecipe makeContinuousMidiBehaviorView(Destination destination) const;
    ViewRecipe makeRelativeMidiBehaviorView(Destination destination) const;
    ViewRecipe makeContinuousToggleMidiBehaviorView(Destination destination) const;
    ViewRecipe makeToggleMidiBehaviorView(Destination destination) const;
    ViewRecipe makeTriggerMidiBehaviorView(Destination destination) const;

private:
    template <class ForContinuous, class ForToggle, class ForTrigger, class... More>
    ViewRecipe editor(Destination destination, More... moreForContinuous) const;

    AssignmentRows row_;
    std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel_;
    std::shared_ptr<CSAssignment> assignment_;
    MIDILearnAssignmentMidiBehavior midiBehavior_;
    MIDILearnAssignmentOrvidDestination orvidDestination_;
    MIDILearnAssignmentOrvidBehavior orvidBehavior_;
};

} // namespace zq
