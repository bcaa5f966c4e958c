#pragma once

#include "ZQApplication/Host/ZQMidiEventFormatter.h"
#include "ZQApplication/StepSequencer/Views/StepSequencerRandomizationContents.h"

namespace zq {

class SegmentedControl;

/// The content of a randomization popover for one state. The host sizes the popover with the interactor's
/// `contentHeight()`.
class StepSequencerRandomizationView : public View<> {
public:
    StepSequencerRandomizationView(std::shared_ptr<ParameterListViewModel> viewModel,
                                   std::shared_ptr<ParameterUpdateController> controller,
                                   ZQStepSequencerRandomizationContext context,
                                   std::shared_ptr<const ZQStepSequencerRandomizationState> state,
                                   std::shared_ptr<const ZQMidiEventFormatter> midiEventFormatter,
                                   std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate);
};

/// Two pages for a pattern, velocity and value, behind a segmented control. Its MIDI formatter is the environment's.
/// The segments take the host's names for the two edit modes on each refresh, and are blank once the delegate is gone.
class StepSequencerDualRandomizationView : public View<> {
public:
    StepSequencerDualRandomizationView(
        RandomizationPage velocity, RandomizationPage value,
        const std::weak_ptr<ZQStepSequencerRandomizationViewDelegate>& randomizationDelegate);

private:
    enum class DualRandomizationMode { velocity, value };

    void refresh() override;

    std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate_;
    SegmentedControl* picker_;
    DualRandomizationMode selectedTab_ = DualRandomizationMode::velocity;
};

} // namespace zq
