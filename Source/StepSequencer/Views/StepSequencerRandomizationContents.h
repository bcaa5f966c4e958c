#pragma once

#include "ZQApplication/Host/StepSequencer/Randomization.h"
#include "ZQApplication/ParameterHandling/ParameterListViewModel.h"
#include "ZQApplication/ParameterHandling/ParameterUpdateController.h"
#include "ZQApplication/Platform/Views/View.h"

namespace zq {

class Label;

/// The parameter components that the host has built over one `StepSequencerRandomizationInteractor`, and its state.
struct RandomizationPage {
    std::shared_ptr<ParameterListViewModel> viewModel;
    std::shared_ptr<ParameterUpdateController> controller;
    std::shared_ptr<const ZQStepSequencerRandomizationState> state;
};

/// One page of settings and buttons. A footer below the last buttons says what they will do.
class StepSequencerRandomizationContents : public View<> {
public:
    StepSequencerRandomizationContents(RandomizationPage page, ZQStepSequencerRandomizationContext context,
                                       std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate);

private:
    void refresh() override;

    std::string footerText() const;
    bool offersNotesOrAutomation() const;

    RandomizationPage page_;
    ZQStepSequencerRandomizationContext context_;
    std::weak_ptr<ZQStepSequencerRandomizationViewDelegate> randomizationDelegate_;
    QWidget* probabilitySection_;
    QWidget* valuesSection_;
    Label* upperFooter_;
    Label* lowerFooter_;
};

} // namespace zq
