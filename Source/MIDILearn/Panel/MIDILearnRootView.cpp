/*
 * Lays out the recents list, the learn button and the resize handle in one column, and feeds the
 * button and the handle from the panel's view model. A press on the button goes straight to the
 * controller's toggleLearning(). The button gets its new state back through refresh(), once the
 * view model reports it.
 */
#include "ZQApplication/MIDILearn/Panel/MIDILearnRootView.h"

#include "ZQApplication/MIDILearn/Panel/MIDILearnButtonView.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelResizeHandleView.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentsListView.h"
#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Views/Stack.h"

namespace zq {

// The button's callback holds the controller itself and does not refer to this view. The resize
// handle is built with an item count of 0 and gets the real count in refresh().
MIDILearnRootView::MIDILearnRootView(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                                     const std::shared_ptr<MIDILearnController>& midiLearnController,
                                     std::shared_ptr<MIDILearnPanelSizeViewModel> panelSizeViewModel,
                                     const std::shared_ptr<MIDILearnPanelResizer>& panelResizer,
                                     std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
                                     std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
                                     std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel)
    : viewModel_(std::move(viewModel)),
      list_(new MIDILearnRecentsListView(viewModel_, midiLearnController, panelResizer, std::move(scrollViewModel),
                                         std::move(navigationStackController), std::move(learningStateViewModel))),
      learnButton_(new MIDILearnButtonView(viewModel_->isLearning(),
                                           [midiLearnController] { midiLearnController->toggleLearning(); })),
      resizeHandle_(new MIDILearnPanelResizeHandleView(std::move(panelSizeViewModel), panelResizer)) {
    accessibilityLabel(
        *this,
        localized(
            "Assignments List",
            "Accessibility label for the group containing the assignments and the learn button in the MIDI Learn panel"));
    // Only the list has a stretch factor, so it takes up the height that a resize adds or removes.
    setLayout(vStackLayout({{list_, 1}, gap(15), {learnButton_, 0, Qt::AlignHCenter}, resizeHandle_}, {.spacing = 0}));
    observe(*viewModel_);
}

void MIDILearnRootView::refresh() {
    learnButton_->setLearning(viewModel_->isLearning());
    resizeHandle_->setItemCount(std::ssize(viewModel_->recentItems()));
}

// A focus widget that the window already has is left alone, so showing the page again does not
// move the focus.
void MIDILearnRootView::showEvent(QShowEvent*) {
    // Otherwise a new window would start on its close button.
    if (!window()->focusWidget())
        learnButton_->setFocus(Qt::OtherFocusReason);
}

} // namespace zq
