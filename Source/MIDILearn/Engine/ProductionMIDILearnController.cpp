/*
 * Carries the panel's commands to the control surface host and turns the host's recent items into
 * rows for the views. A refresh goes through `requestRecentItemsListUpdate()`, which drops it
 * while `suppressUpdate_` is set, sends it through a throttled signal, or runs
 * `updateRecentItemsList()` at once. That method rebuilds the rows from the old ones, marks the
 * current row and reports to the owner's callbacks. `idOfLastSelectedItem_` ties the parts
 * together: selecting sets it, and `currentRow()` resolves it against whatever rows exist at that
 * moment.
 */
#include "ZQApplication/MIDILearn/Engine/ProductionMIDILearnController.h"

#include "ZQApplication/MIDILearn/Engine/MIDILearnNotifications.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelViewModels.h"

namespace zq {
namespace {

/// From this many rows on, another one ends up behind the bottom bar.
constexpr std::size_t rowsThatFit = 4;

/// Calls a copy, since the callee may replace the callback.
template <class Argument, class Value>
void report(std::function<void(Argument)> callback, Value value) {
    if (callback)
        callback(value);
}

// A null object stands for "nothing selected", so the owner's callback receives an object rather
// than a null pointer.
TouchedParamID noParameter() {
    return std::make_shared<CSTouchedParamIdentifierNullObject>();
}

/// The guidance entry is no row to select, so it keeps its state.
void restyle(MIDILearnRecentItemViewModel& row, bool isSelected) {
    using enum MIDILearnRecentItemViewModel::State;
    if (row.isEmpty())
        return;
    // A complete row whose MIDI input is gone, for example, becomes `disabledSelected` when
    // selected and `disabled` otherwise.
    if (row.isEnabled())
        row.state = isSelected ? selected : regular;
    else
        row.state = isSelected ? disabledSelected : disabled;
}

} // namespace

ProductionMIDILearnController::ProductionMIDILearnController(
    std::shared_ptr<MIDILearnPanelViewModel> viewModel,
    std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel,
    std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
    std::shared_ptr<CSControlSurfaceController> controlSurfaceController,
    std::shared_ptr<CSLearnRecentAssignments> recentAssignments,
    std::shared_ptr<CSTouchedParamIdentifierListProvider> assignedParameterListProvider,
    std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory,
    const Publisher<std::int32_t>& trackDidChangePublisher, bool sendDebugInfo,
    std::shared_ptr<MIDILearnPanelResizer> panelResizer, Duration panelUpdateDebounceTime)
    : viewModel_(std::move(viewModel)),
      learningStateViewModel_(std::move(learningStateViewModel)),
      scrollViewModel_(std::move(scrollViewModel)),
      controlSurfaceController_(std::move(controlSurfaceController)),
      recentAssignments_(std::move(recentAssignments)),
      assignedParameterListProvider_(std::move(assignedParameterListProvider)),
      midiMessageHistory_(std::move(midiMessageHistory)),
      panelResizer_(std::move(panelResizer)),
      sendDebugInfo_(sendDebugInfo),
      panelUpdateDebounceTime_(panelUpdateDebounceTime) {
    cancellables_.push_back(NotificationCenter::defaultCenter().addObserver(assignmentTrackTypeDidChangeNotification,
                                                                            [this] { reportAssignedParameters(); }));
    // The publisher may deliver at once, so nothing that this reaches may rely on `shared_from_this()`.
    trackDidChangeSubscription_ = trackDidChangePublisher.subscribe([this](std::int32_t) {
        // During construction `weak_from_this()` is still empty, so `keepAlive()` yields null
        // here, where `shared_from_this()` would throw.
        const auto self = keepAlive();
        reportAssignedParameters();
        requestRecentItemsListUpdate();
    });
    viewModel_->ignoreMidiNotesWhileLearning = controlSurfaceController_->prefIgnoreNoteEvents();
    viewModel_->preferFocusedTrack = controlSurfaceController_->prefPreferFocusedTrack();
    updateRecentItemsListCancellable_ =
        Publisher<>(updateRecentItemsListSubject_).throttle(panelUpdateDebounceTime_).subscribe([this] {
            updateRecentItemsList();
        });
}

// Learning that is on is ended. Otherwise the current row decides: without one learning simply
// starts, a complete one gets a new empty assignment beside it, and an incomplete one is itself
// learned.
void ProductionMIDILearnController::toggleLearning() {
    const auto self = keepAlive();
    const auto row = currentRow();
    if (controlSurfaceController_->isMIDILearnOn()) {
        // The flag is written inside the change because the refresh that follows reads it to
        // decide whether it may restyle the current row.
        changeHostThenRefresh([&] {
            controlSurfaceController_->endMIDILearn();
            viewModel_->isLearning = controlSurfaceController_->isMIDILearnOn();
        });
    } else if (!row) {
        // Refreshes requested during the start are dropped and none is requested here afterwards,
        // so the learning flag is copied straight into both view models.
        const auto suppression = replaceScoped(suppressUpdate_, true);
        controlSurfaceController_->startMIDILearn();
        copyLearningState();
    } else if (row->isComplete()) {
        changeHostThenRefresh([&] { controlSurfaceController_->insertEmptyLearningAssignment(); });
    } else {
        changeHostThenRefresh([&] {
            recentAssignments_->learnAssignmentOfRecentItemWithId(row->id);
            copyLearningState();
        });
    }
}

void ProductionMIDILearnController::stopLearning() {
    const auto self = keepAlive();
    controlSurfaceController_->endMIDILearn();
}

void ProductionMIDILearnController::panelDidOpen() {
    const auto self = keepAlive();
    {
        // `animateChange` must be false before the refresh below, or that refresh could wait in
        // the throttle. Until then, requests made while the host restores its list and registers
        // this delegate are dropped, so the first rows are built once, from the finished list.
        const auto suppression = replaceScoped(suppressUpdate_, true);
        viewModel_->animateChange = false;
        recentAssignments_->restore();
        controlSurfaceController_->midiLearnPanelWasOpened(weak_from_this());
    }
    syncLearningStateAndRefresh();
}

void ProductionMIDILearnController::panelDidClose() {
    const auto self = keepAlive();
    controlSurfaceController_->midiLearnPanelWasClosed();
    recentAssignments_->save();
}

void ProductionMIDILearnController::requestRecentItemsListUpdate() {
    // A dropped request is not remembered. Code that sets the flag has to bring the view models up
    // to date itself.
    if (suppressUpdate_)
        return;
    // On the direct path the rows are already rebuilt when this returns; on the throttled path the
    // caller may still see the old ones. A zero `panelUpdateDebounceTime_` selects the direct path
    // even while changes animate.
    if (viewModel_->animateChange() && panelUpdateDebounceTime_ > Duration())
        updateRecentItemsListSubject_.send();
    else
        updateRecentItemsList();
}

void ProductionMIDILearnController::enableLearnUpdates() {
    const auto self = keepAlive();
    controlSurfaceController_->enableMidiLearnUpdate();
}

void ProductionMIDILearnController::disableLearnUpdates() {
    const auto self = keepAlive();
    controlSurfaceController_->disableMidiLearnUpdate();
}

void ProductionMIDILearnController::deleteItem(Uuid id) {
    changeHostThenRefresh([&] { recentAssignments_->deleteItemWithId(id); });
}

void ProductionMIDILearnController::deleteAllAssignments() {
    changeHostThenRefresh([&] { controlSurfaceController_->deleteAllAssignments(); });
}

void ProductionMIDILearnController::deleteAllProjectAssignments() {
    changeHostThenRefresh([&] { controlSurfaceController_->deleteAllProjectAssignments(); });
}

void ProductionMIDILearnController::deleteAllLearnedAssignments() {
    changeHostThenRefresh([&] { controlSurfaceController_->deleteAllLearnedAssignments(); });
}

void ProductionMIDILearnController::clearRecentItems() {
    const auto self = keepAlive();
    recentAssignments_->clear();
    controlSurfaceController_->startMIDILearn();
    controlSurfaceController_->endMIDILearn();
    report(didSelectRecentListItem, noParameter());
    report(isLearningDidChange, viewModel_->isLearning());
}

// The host's `recentItemDidChange` also arrives here, so `select` is not called back on the host.
// With `skipSelect` true the learning input passed along is not read.
void ProductionMIDILearnController::selectItem(Uuid id) {
    selectRecentItem(id, LearningInput::orvidControl, true);
}

void ProductionMIDILearnController::selectItem(Uuid id, LearningInput learningInput) {
    selectRecentItem(id, learningInput, false);
}

void ProductionMIDILearnController::setIgnoreMidiNotesWhileLearning(bool ignores) {
    const auto self = keepAlive();
    controlSurfaceController_->setPrefIgnoreNoteEvents(ignores);
    // Read back from the host instead of copied from `ignores`, so the panel shows the value the
    // host actually holds.
    viewModel_->ignoreMidiNotesWhileLearning = controlSurfaceController_->prefIgnoreNoteEvents();
}

void ProductionMIDILearnController::setPreferFocusedTrack(bool prefers) {
    const auto self = keepAlive();
    controlSurfaceController_->setPrefPreferFocusedTrack(prefers);
    viewModel_->preferFocusedTrack = controlSurfaceController_->prefPreferFocusedTrack();
}

void ProductionMIDILearnController::sendKeyCommandForLearning(HostCommandID command) {
    const auto self = keepAlive();
    controlSurfaceController_->sendKeyCommandForLearning(command);
}

void ProductionMIDILearnController::recentListDidChange() {
    const auto self = keepAlive();
    syncLearningStateAndRefresh();
    scrollToFirstRecentItem();
}

std::shared_ptr<MIDILearnRecentItemViewModel> ProductionMIDILearnController::currentRow() const {
    const auto& rows = viewModel_->recentItems();
    const auto row = findRecentItem(rows, idOfLastSelectedItem_);
    // An id that matches no row falls back to the first row, but the stored id stays as it is. In
    // an empty list `row` is returned, since `front()` would be undefined there.
    return row || rows.empty() ? row : rows.front();
}

void ProductionMIDILearnController::updateRecentItemsList() {
    const auto self = keepAlive();
    const auto items = recentAssignments_->items();
    // A copy, because `recentItems` is replaced below while the old rows are still needed: the
    // presenter takes them as input, and their count is compared with the new one.
    const MIDILearnRecentItems oldRows = viewModel_->recentItems();
    if (automaticPanelResizingEnabled_ && items.size() != oldRows.size())
        panelResizer_->updatePanelHeight(std::ssize(items), false);

    const auto rows = recentItemPresenter_.makeRecentItems(items, oldRows);
    viewModel_->recentItems = rows;
    // Restyling during learning would overwrite the row's learning state with a plain selected
    // one.
    if (const auto row = currentRow(); row && !viewModel_->isLearning())
        restyle(*row, true);
    // The rows' own learning flag follows only now, so that it changes together with the new list.
    learningStateViewModel_->isLearning = viewModel_->isLearning();
    viewModel_->hasCompleteAssignments = std::ranges::any_of(rows, [](const auto& row) { return row->isComplete(); });
    // Going from 4 rows to 5 darkens the bar; going from 3 to 4, or from 5 to 4, leaves it as it
    // was.
    if (oldRows.size() >= rowsThatFit && rows.size() > oldRows.size())
        panelResizer_->panelSizeViewModel()->darkenBottomBar = true;

    report(isLearningDidChange, viewModel_->isLearning());
    // Looked up again, since the callback just called may have changed the selection or the list.
    const auto row = currentRow();
    if (row && row->isEmpty())
        report(didSelectRecentListItem, noParameter());
    // The exchange comes first in the condition, so the flag that `orvidControlDidChange()` sets
    // is used up by this refresh even if there is no row to report.
    if (std::exchange(needsTriggerDidSelectRecentListItem_, false) && row && row->touchedParamId)
        report(didSelectRecentListItem, row->touchedParamId);
}

void ProductionMIDILearnController::syncLearningStateAndRefresh() {
    viewModel_->isLearning = controlSurfaceController_->isMIDILearnOn();
    requestRecentItemsListUpdate();
    reportAssignedParameters();
}

void ProductionMIDILearnController::scrollToFirstRecentItem() {
    const auto& rows = viewModel_->recentItems();
    // With no rows, a fresh id is stored that belongs to none of them.
    scrollViewModel_->scrollToRecentItemWithId = rows.empty() ? Uuid::create() : rows.front()->id;
    // The counter moves on with each call, from 999 back to 0, so a repeated request for the same
    // row still changes a value.
    scrollViewModel_->triggerScrollUpdate();
}

void ProductionMIDILearnController::selectRecentItem(const Uuid& id, LearningInput learningInput, bool skipSelect) {
    const auto self = keepAlive();
    idOfLastSelectedItem_ = id;
    // While the host is learning, a selection means learning that item, and the refresh brings the
    // resulting row states. Otherwise only the look of the existing rows changes, without a
    // rebuild.
    if (controlSurfaceController_->isMIDILearnOn()) {
        if (!skipSelect && viewModel_->isLearning())
            recentAssignments_->select(learningInput, id);
        recentAssignments_->learnAssignmentOfRecentItemWithId(id);
        requestRecentItemsListUpdate();
    } else if (!suppressUpdate_) {
        // The loop runs over a copy of the list, so it stays valid if an observer of a row's state
        // replaces the list meanwhile.
        for (const auto& row : MIDILearnRecentItems(viewModel_->recentItems()))
            restyle(*row, row->id == id);
    }

    if (const auto row = currentRow(); row && row->touchedParamId)
        report(didSelectRecentListItem, row->touchedParamId);
    if (sendDebugInfo_)
        postAssignmentDidUpdate(id);
}

void ProductionMIDILearnController::changeHostThenRefresh(const std::function<void()>& change) {
    const auto self = keepAlive();
    {
        // The inner block must close before the request below, which would otherwise be dropped
        // along with those made during `change`.
        const auto suppression = replaceScoped(suppressUpdate_, true);
        change();
    }
    requestRecentItemsListUpdate();
}

void ProductionMIDILearnController::copyLearningState() {
    viewModel_->isLearning = controlSurfaceController_->isMIDILearnOn();
    learningStateViewModel_->isLearning = viewModel_->isLearning();
}

void ProductionMIDILearnController::reportAssignedParameters() {
    const auto self = keepAlive();
    // `report` tests the callback too, but testing it here spares gathering every parameter when
    // nobody listens.
    if (assignmentListDidChange)
        report(assignmentListDidChange, assignedParameterListProvider_->touchedParamIdentifiersForAllAssignments());
}

} // namespace zq
