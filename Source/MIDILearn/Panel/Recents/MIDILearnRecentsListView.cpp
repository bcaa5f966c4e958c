/*
 * Puts the recents rows in a scroll area and decides where it is scrolled to. The position changes
 * for two reasons: the keyboard moves to another row, or the scroll view model raises its trigger
 * with the id of an item to show. Being shown makes the view request a new list of items, which
 * reaches the rows through the shared panel view model.
 */
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentsListView.h"

#include "ZQApplication/MIDILearn/Engine/MakeViewAction.h"
#include "ZQApplication/MIDILearn/Panel/Assignment/MIDILearnAssignmentDetailsView.h"
#include "ZQApplication/MIDILearn/Panel/Common/PanelStyle.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentListContentView.h"
#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace zq {

MIDILearnRecentsListView::MIDILearnRecentsListView(
    std::shared_ptr<MIDILearnPanelViewModel> viewModel, std::shared_ptr<MIDILearnController> midiLearnController,
    std::shared_ptr<MIDILearnPanelResizer> panelResizer, std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
    std::shared_ptr<MIDILearnNavigationStackController> navigationStackController,
    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel)
    : viewModel_(std::move(viewModel)),
      midiLearnController_(std::move(midiLearnController)),
      panelResizer_(std::move(panelResizer)),
      scrollViewModel_(std::move(scrollViewModel)),
      content_(new MIDILearnRecentListContentView(
          viewModel_, midiLearnController_, std::move(navigationStackController), std::move(learningStateViewModel))),
      scrollArea_(midiLearnScrollView(content_)),
      handledScrollTrigger_(scrollViewModel_->scrollUpdateTrigger()),
      scrollOffset_(0, [this] { scrollArea_->verticalScrollBar()->setValue(qRound(scrollOffset_())); }) {
    content_->setContentsMargins(0, 4, 0, 0);
    setLayout(vStackLayout({scrollArea_}));
    observe(*viewModel_);
    observe(*scrollViewModel_);
    retain(content_->didFocusRow.connect(
        [this](std::size_t index) { scrollArea_->ensureWidgetVisible(content_->rowAt(index), 0, 4); }));
}

QWidget* MIDILearnRecentsListView::makeDestination(const Uuid& id) const {
    const auto detailViewAction = environment(*this, makeAssignmentDetailsViewAction);
    return detailViewAction ? detailViewAction->action(id, midiLearnController_, panelResizer_) : nullptr;
}

void MIDILearnRecentsListView::refresh() {
    QScrollBar& bar = *scrollArea_->verticalScrollBar();
    // With a single item there is nothing to scroll to, so the bar is disabled and put back to the
    // top.
    bar.setEnabled(viewModel_->recentItems().size() != 1);
    if (!bar.isEnabled())
        bar.setValue(0);

    const Int trigger = scrollViewModel_->scrollUpdateTrigger();
    // Comparing the trigger and not the id lets the same item be asked for twice in a row.
    if (std::exchange(handledScrollTrigger_, trigger) != trigger)
        scrollTo(scrollViewModel_->scrollToRecentItemWithId());
}

void MIDILearnRecentsListView::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored, and need no new list.
    if (event->spontaneous())
        return;
    viewModel_->animateChange = true;
    const auto controller = midiLearnController_;
    controller->requestRecentItemsListUpdate();
}

void MIDILearnRecentsListView::scrollTo(const Uuid& id) {
    // The wanted item may have just arrived, so pending changes are applied before its index is
    // looked up.
    content_->refreshIfNeeded();
    const auto index = content_->indexOf(id);
    if (!index)
        return;
    const QRect row = content_->restingRect(*index);
    // Starts the animation from where the user has scrolled to, not from where the last one ended.
    scrollOffset_.set(scrollArea_->verticalScrollBar()->value());
    // Aligns the bottom of the row with the bottom of the viewport. A row at y 300, 60 high, in a
    // viewport of 200 scrolls to 160; one at y 50 would give -90 and is held at 0.
    scrollOffset_.animateTo(std::max(0, row.y() + row.height() - scrollArea_->viewport()->height()),
                            isVisible() ? MIDILearnPanel::animationDuration : Duration());
}

} // namespace zq
