/*
 * Runs the production controller against a fake host and real view models, and checks which host
 * calls it makes, how often it reads the list and what the panel then shows. Time is under test
 * control: delayed refreshes wait until the manual queue is advanced or drained. The fake host
 * reports list changes from inside its own calls, so these tests also cover re-entry into the
 * controller. Most tests fill the host, open the panel and then look only at what follows.
 */
#include "MIDILearn/Engine/FakeControlSurface.h"
#include "Support/ManualQueue.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnNotifications.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnPanelResizer.h"
#include "ZQApplication/MIDILearn/Engine/ProductionMIDILearnController.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using enum MIDILearnRecentItemViewModel::State;

struct LearnController : testing::Test {
    // Builds a controller on the fixture's shared models, replacing an earlier one. The host is
    // passed three times because the fake plays three roles. The selection callback is attached
    // after construction, so selections made by the constructor are not recorded.
    void make(Duration throttle = 50ms, const Publisher<std::int32_t>& trackChanges = {}, bool sendDebugInfo = false) {
        const auto resizer = std::make_shared<MIDILearnPanelResizer>(
            size, std::make_shared<MIDILearnNavigationStackTransitionViewModel>(), Publisher<double>(), 1000);
        controller = std::make_shared<ProductionMIDILearnController>(
            panel, learningState, scroll, host, host, host, nullptr, trackChanges, sendDebugInfo, resizer, throttle);
        controller->didSelectRecentListItem = [this](const TouchedParamID& parameter) {
            selections.push_back(parameter);
        };
    }

    // Tops the list up to itemCount but never shortens it, so a test that wants fewer rows has to
    // resize the list itself. An existing controller is kept and simply told that the panel opened
    // again. The counters are cleared at the end, so that tests see only what happens after
    // opening.
    void open(int itemCount) {
        while (std::ssize(host->list) < itemCount)
            host->add();
        if (!controller)
            make();
        controller->panelDidOpen();
        host->calls.clear();
        host->listReads = 0;
        selections.clear();
    }

    std::vector<MIDILearnRecentItemViewModel::State> states() const {
        std::vector<MIDILearnRecentItemViewModel::State> all;
        for (const auto& row : panel->recentItems())
            all.push_back(row->state());
        return all;
    }

    // Declared first, so it is built before the models and the controller and destroyed after
    // them.
    ManualQueue queue;
    std::shared_ptr<FakeControlSurface> host = std::make_shared<FakeControlSurface>();
    std::shared_ptr<MIDILearnPanelViewModel> panel = std::make_shared<MIDILearnPanelViewModel>();
    std::shared_ptr<MIDILearnLearningStateViewModel> learningState =
        std::make_shared<MIDILearnLearningStateViewModel>();
    std::shared_ptr<MIDILearnPanelScrollViewModel> scroll = std::make_shared<MIDILearnPanelScrollViewModel>();
    std::shared_ptr<MIDILearnPanelSizeViewModel> size = std::make_shared<MIDILearnPanelSizeViewModel>();
    std::shared_ptr<ProductionMIDILearnController> controller;
    std::vector<TouchedParamID> selections;
};

TEST_F(LearnController, OpeningRestoresAndShowsTheListAtOnceAndClosingSaves) {
    host->add();
    host->add();
    make();
    controller->panelDidOpen();
    EXPECT_THAT(host->takeCalls(), ElementsAre("restore", "opened"));
    // The fake reports a list change from inside "opened", yet the list has been read just once:
    // that report must not cause a second read on the spot.
    EXPECT_EQ(host->listReads, 1);
    EXPECT_THAT(states(), ElementsAre(selected, regular));
    EXPECT_TRUE(panel->hasCompleteAssignments());
    EXPECT_EQ(size->panelSize().height, 268);

    controller->panelDidClose();
    EXPECT_THAT(host->takeCalls(), ElementsAre("closed", "save"));
}

TEST_F(LearnController, TheLearnButtonGoesByTheCurrentRow) {
    // Switches learning on and off again. The request is the host call expected for switching on,
    // and refreshes is the number of list reads it causes; reads caused by switching off are not
    // checked.
    const auto toggleOnAndOff = [&](const char* request, int refreshes) {
        host->listReads = 0;
        controller->toggleLearning();
        EXPECT_EQ(host->listReads, refreshes) << request;
        EXPECT_TRUE(panel->isLearning() && learningState->isLearning()) << request;
        controller->toggleLearning();
        EXPECT_FALSE(panel->isLearning() || learningState->isLearning()) << request;
        EXPECT_THAT(host->takeCalls(), ElementsAre(request, "end"));
    };
    // The three cases in turn: without rows learning just starts, a complete current row calls for
    // a new empty one, and an incomplete current row is learned itself.
    open(0);
    toggleOnAndOff("start", 0);
    open(1);
    toggleOnAndOff("insertEmpty", 1);
    host->list[0]->settings->is.isIncomplete = true;
    open(1);
    toggleOnAndOff("learnItem", 1);
}

TEST_F(LearnController, EachDeleteRefreshesOnce) {
    // Each fake deletion removes one row, whatever its name says, so four rows last for exactly
    // four calls.
    open(4);
    controller->deleteItem(host->list.back()->id);
    controller->deleteAllProjectAssignments();
    controller->deleteAllLearnedAssignments();
    EXPECT_EQ(panel->recentItems().size(), 1u);
    controller->deleteAllAssignments();
    EXPECT_THAT(host->calls, ElementsAre("deleteItem", "deleteProject", "deleteLearned", "deleteAll"));
    // Each deletion also reports a list change from inside the host call. Four reads for four
    // deletions show that this report adds no immediate read of its own.
    EXPECT_EQ(host->listReads, 4);
    EXPECT_THAT(states(), IsEmpty());
    EXPECT_FALSE(panel->hasCompleteAssignments());
}

TEST_F(LearnController, SelectingRestylesTheRowsButNotTheGuidance) {
    host->add().empty = true;
    host->add().settings->is.isMIDIInputAvailable = false;
    open(3);

    // An empty row keeps its own state whether or not it is selected, and a row without its MIDI
    // input turns from disabled to disabledSelected. The three steps move the selection to the
    // second, third and first row.
    controller->selectItem(host->list[1]->id, LearningInput::deviceControl);
    EXPECT_THAT(states(), ElementsAre(emptyInspecting, disabledSelected, regular));
    controller->selectItem(host->list[2]->id);
    EXPECT_THAT(states(), ElementsAre(emptyInspecting, disabled, selected));
    controller->recentItemDidChange(*host->list[0]);
    EXPECT_THAT(states(), ElementsAre(emptyInspecting, disabled, regular));

    EXPECT_THAT(selections, ElementsAre(host->list[1]->parameter, host->list[2]->parameter, host->list[0]->parameter));
    // Outside learning, selecting is a matter for the panel alone: no host call and no new list
    // read.
    EXPECT_THAT(host->calls, IsEmpty());
    EXPECT_EQ(host->listReads, 0);
}

TEST_F(LearnController, SelectingWhileLearningAsksTheHost) {
    host->isOn = true;
    open(2);
    // Naming an input makes the host select that side before it learns the row. Without one, as in
    // the next selection, only the learn request is sent.
    controller->selectItem(host->list[1]->id, LearningInput::deviceControl);
    EXPECT_THAT(host->takeCalls(), ElementsAre("selectControl", "learnItem"));
    controller->selectItem(host->list[0]->id);
    EXPECT_THAT(host->takeCalls(), ElementsAre("learnItem"));
    // The fake never marks its items as learning, so neither row is highlighted.
    EXPECT_THAT(states(), ElementsAre(regular, regular));
}

TEST_F(LearnController, ATouchedParameterIsReportedByTheNextRefreshOnly) {
    open(1);
    // The touch is only remembered here. The first refresh reports it and uses it up, so the
    // second adds nothing.
    controller->orvidControlDidChange();
    EXPECT_THAT(selections, IsEmpty());
    controller->requestRecentItemsListUpdate();
    controller->requestRecentItemsListUpdate();
    EXPECT_THAT(selections, ElementsAre(host->list[0]->parameter));

    // Once the row is empty there is no parameter to report, and a refresh sends the null
    // identifier without another touch.
    host->list[0]->empty = true;
    controller->requestRecentItemsListUpdate();
    EXPECT_TRUE(selections.back()->isEqual(CSTouchedParamIdentifierNullObject()));
}

TEST_F(LearnController, AThrottledRefreshComesLaterAndDiesWithTheController) {
    open(1);
    // Kept because the insertion below pushes this row down; the scroll target must be the row
    // that was first before the change.
    const Uuid firstBefore = host->list[0]->id;
    panel->animateChange = true;
    host->list.insert(host->list.begin(), std::make_shared<FakeLearnItem>());
    // Ten reports in a row collapse into one read, which happens only when the queue runs. The
    // scroll target is set without waiting for it.
    for (int burst = 0; burst < 10; ++burst)
        controller->recentListDidChange();
    EXPECT_EQ(host->listReads, 0);
    EXPECT_EQ(scroll->scrollToRecentItemWithId(), firstBefore);
    queue.drain();
    EXPECT_EQ(host->listReads, 1);

    controller->assignmentsDidChange();
    // One millisecond short of the 50 ms throttle, so the refresh is still pending when the
    // controller goes away. Neither that refresh nor the notification may reach the list
    // afterwards.
    queue.advance(49ms);
    EXPECT_EQ(host->listReads, 1);
    controller.reset();
    queue.advance(1s);
    NotificationCenter::defaultCenter().post(assignmentTrackTypeDidChangeNotification);
    EXPECT_EQ(host->listReads, 1);
}

TEST_F(LearnController, ATrackChangeMayArriveDuringConstruction) {
    host->add();
    const Signal<std::int32_t> later;
    // The publisher delivers 0 as soon as it is subscribed to, while the constructor is still
    // running. With a throttle of zero the row is there without opening the panel or moving the
    // queue.
    make(0ms, Publisher<std::int32_t>::just(0).merge(later));
    EXPECT_THAT(states(), ElementsAre(selected));

    int reports = 0;
    controller->assignmentListDidChange = [&](const auto&) { ++reports; };
    later.send(1);
    NotificationCenter::defaultCenter().post(assignmentTrackTypeDidChangeNotification);
    EXPECT_EQ(reports, 2);
    // This total includes the read made during construction, so the two reports above cost only
    // one further read.
    EXPECT_EQ(host->listReads, 2);
}

TEST_F(LearnController, ItsOwnerMayDropItFromInsideACallback) {
    open(1);
    // Drops the fixture's pointer while toggleLearning is still running. The controller has to
    // last until that call returns, but nothing may keep it alive longer, which the host's weak
    // pointer shows.
    controller->isLearningDidChange = [&](bool) { controller.reset(); };
    controller->toggleLearning();
    EXPECT_TRUE(host->delegate.expired());
}

TEST_F(LearnController, TheBottomBarDarkensOnceAFullListGrows) {
    open(3);
    // Growing from three rows to five leaves the bar light; only growth beyond five darkens it.
    open(5);
    EXPECT_FALSE(size->darkenBottomBar());
    open(6);
    EXPECT_TRUE(size->darkenBottomBar());

    // With automatic resizing off, going from six rows down to one changes neither the bar nor the
    // height.
    controller->setAutomaticPanelResizingEnabled(false);
    host->list.resize(1);
    open(1);
    EXPECT_TRUE(size->darkenBottomBar());
    EXPECT_EQ(size->panelSize().height, 414);
}

TEST_F(LearnController, PreferencesShowWhatTheHostStored) {
    make();
    EXPECT_FALSE(panel->ignoreMidiNotesWhileLearning());
    controller->setIgnoreMidiNotesWhileLearning(true);
    controller->setPreferFocusedTrack(true);
    EXPECT_TRUE(panel->ignoreMidiNotesWhileLearning());
    // The fake host ignores this preference, so the panel must show the host's answer and not the
    // requested value.
    EXPECT_FALSE(panel->preferFocusedTrack());
}

TEST_F(LearnController, OnlyADebugPanelAnnouncesItsSelection) {
    std::vector<Uuid> announced;
    const auto observer = NotificationCenter::defaultCenter().addObserver(
        midiLearnAssignmentDidUpdateNotification, [&](const Notification& posted) {
            // The cast throws if the entry holds anything but a Uuid, so the type of the payload
            // is checked as well.
            announced.push_back(std::any_cast<Uuid>(posted.userInfo.at("recentItemId")));
        });
    for (const bool sendDebugInfo : {false, true}) {
        make(50ms, {}, sendDebugInfo);
        // Each round adds a row and selects it. The first controller must stay silent, so only the
        // second row's id is announced.
        controller->selectItem(host->add().id);
    }
    EXPECT_THAT(announced, ElementsAre(host->list[1]->id));
}

} // namespace
} // namespace zq::test
