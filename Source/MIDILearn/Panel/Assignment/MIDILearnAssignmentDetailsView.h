#pragma once

#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/AssignmentPage.h"

namespace zq {

/// The Edit Assignment page: both halves of one assignment, the way to its sub-pages, and its delete button.
///
/// Each time it appears it reads the assignment afresh, and turns off the host's learn updates and the panel's
/// automatic resizing. The panel turns them on again when it is back at the list.
class MIDILearnAssignmentDetailsView final : public AssignmentPage {
public:
    MIDILearnAssignmentDetailsView(
        Uuid recentItemID, std::shared_ptr<ParameterListViewModel> viewModel,
        std::shared_ptr<ParameterUpdateController> controller, std::shared_ptr<MIDILearnController> midiLearnController,
        std::shared_ptr<MIDILearnPanelResizer> panelResizer,
        std::shared_ptr<MIDILearnNavigationStackTransitionViewModel> navigationTransitionViewModel,
        std::shared_ptr<MIDILearnValueEditingViewProvider> valueEditingViewProvider,
        std::shared_ptr<MIDILearnNavigationStackController> navigationStackController);

private:
    void showEvent(QShowEvent* event) override;

    QWidget* orvidControlSection() const;
    QWidget* deviceControlSection() const;
    QWidget* detailsSection() const;
    void askToDelete();

    Uuid recentItemID_;
    std::shared_ptr<MIDILearnController> midiLearnController_;
    std::shared_ptr<MIDILearnPanelResizer> panelResizer_;
    std::shared_ptr<MIDILearnNavigationStackTransitionViewModel> navigationTransitionViewModel_;
    std::shared_ptr<MIDILearnValueEditingViewProvider> valueEditingViewProvider_;
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController_;
};

} // namespace zq
