#pragma once

#include "ZQApplication/Host/ControlSurface/CSControlSurfaceFactory.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnController.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemPresenter.h"

namespace zq {

class MIDILearnLearningStateViewModel;
class MIDILearnPanelResizer;
class MIDILearnPanelScrollViewModel;
class MIDILearnPanelViewModel;

/// Stands between one panel's view models and the host: it passes requests on, and copies the host's list and learning
/// state into the view models. The panel owns it; the host knows it weakly, so it must be held by a `shared_ptr`.
class ProductionMIDILearnController final : public MIDILearnController,
                                            public MIDILearnControllerDelegate,
                                            public CSControlSurfaceControllerDelegate,
                                            public std::enable_shared_from_this<ProductionMIDILearnController> {
public:
    /// While the panel animates its changes, the list is refreshed at most once per `panelUpdateDebounceTime`.
    ProductionMIDILearnController(std::shared_ptr<MIDILearnPanelViewModel> viewModel,
                                  std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel,
                                  std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel,
                                  std::shared_ptr<CSControlSurfaceController> controlSurfaceController,
                                  std::shared_ptr<CSLearnRecentAssignments> recentAssignments,
                                  std::shared_ptr<CSTouchedParamIdentifierListProvider> assignedParameterListProvider,
                                  std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory,
                                  const Publisher<std::int32_t>& trackDidChangePublisher, bool sendDebugInfo,
                                  std::shared_ptr<MIDILearnPanelResizer> panelResizer,
                                  Duration panelUpdateDebounceTime);

    /// Gets every assigned parameter whenever that set may have changed. It may be empty.
    std::function<void(const std::vector<TouchedParamID>&)> assignmentListDidChange;

    void toggleLearning() override;
    void stopLearning() override;
    void panelDidOpen() override;
    void panelDidClose() override;
    void requestRecentItemsListUpdate() override;
    void enableLearnUpdates() override;
    void disableLearnUpdates() override;
    void deleteItem(Uuid id) override;
    void deleteAllAssignments() override;
    void deleteAllProjectAssignments() override;
    void deleteAllLearnedAssignments() override;
    void clearRecentItems() override;
    void selectItem(Uuid id) override;
    void selectItem(Uuid id, LearningInput learningInput) override;
    void setIgnoreMidiNotesWhileLearning(bool ignores) override;
    void setPreferFocusedTrack(bool prefers) override;
    bool automaticPanelResizingEnabled() const override { return automaticPanelResizingEnabled_; }
    void setAutomaticPanelResizingEnabled(bool isEnabled) override { automaticPanelResizingEnabled_ = isEnabled; }
    void sendKeyCommandForLearning(HostCommandID command) override;

    void orvidControlDidChange() override { needsTriggerDidSelectRecentListItem_ = true; }
    void assignmentsDidChange() override { recentListDidChange(); }
    void incomingMIDIMessageDidChange() override {}
    void learnModeDidChange() override {}
    void recentListDidChange() override;
    void recentItemDidChange(const CSLearnItem& item) override { selectItem(item.Id()); }

private:
    /// Any call into the host or the owner may close the panel, and with it release the controller.
    [[nodiscard]] std::shared_ptr<void> keepAlive() { return weak_from_this().lock(); }
    /// The row selected last, else the first; null in an empty list.
    std::shared_ptr<MIDILearnRecentItemViewModel> currentRow() const;

    void updateRecentItemsList();
    void syncLearningStateAndRefresh();
    void scrollToFirstRecentItem();
    void selectRecentItem(const Uuid& id, LearningInput learningInput, bool skipSelect);
    /// Drops the refreshes that the host asks for during `change`, and asks for one afterwards.
    void changeHostThenRefresh(const std::function<void()>& change);
    void copyLearningState();
    void reportAssignedParameters();

    const std::shared_ptr<MIDILearnPanelViewModel> viewModel_;
    const std::shared_ptr<MIDILearnLearningStateViewModel> learningStateViewModel_;
    const std::shared_ptr<MIDILearnPanelScrollViewModel> scrollViewModel_;
    const std::shared_ptr<CSControlSurfaceController> controlSurfaceController_;
    const std::shared_ptr<CSLearnRecentAssignments> recentAssignments_;
    const std::shared_ptr<CSTouchedParamIdentifierListProvider> assignedParameterListProvider_;
    const std::shared_ptr<CSIncomingMIDIMessageHistory> midiMessageHistory_;
    const std::shared_ptr<MIDILearnPanelResizer> panelResizer_;
    const bool sendDebugInfo_;
    const Duration panelUpdateDebounceTime_;

    RecentItemPresenter recentItemPresenter_;
    Uuid idOfLastSelectedItem_ = Uuid::create();
    bool automaticPanelResizingEnabled_ = true;
    bool suppressUpdate_ = false;
    bool needsTriggerDidSelectRecentListItem_ = false;

    Signal<> updateRecentItemsListSubject_;
    Subscription updateRecentItemsListCancellable_;
    Subscription trackDidChangeSubscription_;
    Subscriptions cancellables_;
};

} // namespace zq
