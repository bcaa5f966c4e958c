#pragma once

#include "ZQApplication/Host/StepSequencer/ZQStepSequencerControlsCoordinatorDelegate.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class Label;

/// The content of the pitch popover, over the components of a `StepSequencerPitchConfigInteractor`. A footer says what
/// the chosen pitch source means.
class StepSequencerPitchConfigView : public View<> {
public:
    /// How tall the host should make the popover, at the standard text size.
    static constexpr int preferredHeight = 192;

    StepSequencerPitchConfigView(const std::shared_ptr<ParameterListViewModel>& viewModel,
                                 const std::shared_ptr<ParameterUpdateController>& controller,
                                 std::weak_ptr<ZQStepSequencerControlsCoordinatorDelegate> controlsDelegate);

private:
    void refresh() override;

    std::weak_ptr<ZQStepSequencerControlsCoordinatorDelegate> controlsDelegate_;
    Label* pitchFooter_;
    Label* keyAndScaleFooter_;
};

} // namespace zq
