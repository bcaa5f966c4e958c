#pragma once

#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentPage.h"

// The pages that the rows of the Edit Assignment page lead to.

namespace zq {

/// Whether the assignment follows the focused track or is pinned to one.
class MIDILearnAssignmentContextView final : public AssignmentPage {
public:
    MIDILearnAssignmentContextView(std::shared_ptr<ParameterListViewModel> viewModel,
                                   std::shared_ptr<ParameterUpdateController> controller);
};

/// The port that the assignment listens on, and the name of its control.
class MIDILearnAssignmentMidiControlView final : public AssignmentPage {
public:
    MIDILearnAssignmentMidiControlView(std::shared_ptr<ParameterListViewModel> viewModel,
                                       std::shared_ptr<ParameterUpdateController> controller);
};

/// Whether the parameter's value is sent back to the controller.
class MIDILearnAssignmentSendFeedbackView final : public AssignmentPage {
public:
    MIDILearnAssignmentSendFeedbackView(std::shared_ptr<ParameterListViewModel> viewModel,
                                        std::shared_ptr<ParameterUpdateController> controller);
};

/// How the control sends values, and below that the provider's editor for what they do.
class MIDILearnAssignmentValueView final : public AssignmentPage {
public:
    MIDILearnAssignmentValueView(std::shared_ptr<ParameterListViewModel> viewModel,
                                 std::shared_ptr<ParameterUpdateController> controller,
                                 std::shared_ptr<MIDILearnValueEditingViewProvider> valueEditingViewProvider);
};

} // namespace zq
