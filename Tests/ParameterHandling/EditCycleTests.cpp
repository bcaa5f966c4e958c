/*
 * Runs whole edit cycles through a controller, store and list view model built together, and
 * checks what they leave in the mapped values, the texts and the host's log. The usual order is
 * update(), which brings the view model up to date, then one or more steps, then endUpdate() with
 * the id of the edited parameter, which closes the undo group the first step opened. Further tests
 * break that order: the inspector is destroyed or hidden in mid-edit, or a paste or a typed text
 * comes between.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ParameterObservingUpdateController.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ClockParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/NumericParameterMapper.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ScalarParameterMappers.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

enum class ID { level, position, name, flag };

// Must return the final enumerator, so a case added after flag has to be named here.
constexpr ID lastCase(ID) {
    return ID::flag;
}

/// Counts how often the presenter brings the view models up to date, as a section selector hears of it.
struct Presentations final : ParameterViewModelUpdateDelegate {
    void presenterDidUpdateViewModel(const ParameterListViewModel&) override { ++count; }
    int count = 0;
};

struct EditCycleTest : testing::Test {
    EditCycleTest() {
        store->autoUpdate = true;
        // The first element of levels is the shown value, and the parameter counts as mixed when
        // first and last differ. The vector must therefore never be empty. A set collapses it to
        // one element, which also ends the mixed state.
        const NumericParameterMappingFunctions<Int> level{
            .getValue = [this] { return levels.front(); },
            .setValue = [this](Int value) { levels = {value}; },
            .relativeChange =
                [this](Int step) {
                    // A step moves each element by the same amount, so the differences survive:
                    // {0, 5} stepped by -2 becomes {-2, 3}.
                    for (Int& value : levels)
                        value += step;
                    // Runs while the controller is still inside its change call, which lets a test
                    // interfere in mid-step.
                    afterStep();
                },
            .mixedValueQuery = [this] { return levels.front() != levels.back(); },
        };
        const ClockParameterMappingFunctions clock{
            .getValue = [this] { return position; },
            .setValue = [this](const SegmentedValue& value) { position = value; }};
        store->add(std::make_shared<NumericParameterMapper<Int>>(ID::level, level, NumericFormatterType::none));
        store->add(std::make_shared<ClockParameterMapper>(ID::position, clock, ClockAnnouncementType::clock,
                                                          ClockFormatterType::detailed));

        ParameterComponentsBuilder builder;
        // One HostLog plays publisher, undo transaction and announcer, so a test reads all three
        // kinds of effect from the same object.
        builder.build<ID>(store, {.parameterPublisher = host,
                                  .undoTransaction = host,
                                  .axAnnouncementService = host,
                                  .clipboard = std::make_shared<InspectorClipboard>()});
        builder.setParameterViewModelUpdateDelegate(presentations);
        list = builder.viewModel();
        controller = builder.controller();
    }

    // The call takes no share in the controller, so a reset from afterStep gives up the fixture's
    // ownership while changeParameter is still running.
    void step(Int by) { controller.get()->changeParameter(NumericParameterChangeRequest{ID::level, by}); }
    std::string levelText() const { return list->parameter(ID::level)->stringValue(); }

    // Members are destroyed in reverse order, so the fixture lets go of the controller and the
    // store before levels and position, which the mapper closures reach through this.
    std::vector<Int> levels = {0};
    SegmentedValue position{5, 1, 1, 1, 1};
    std::function<void()> afterStep = [] {};
    std::shared_ptr<HostLog> host = std::make_shared<HostLog>();
    std::shared_ptr<Presentations> presentations = std::make_shared<Presentations>();
    std::shared_ptr<DefaultParameterStore> store = std::make_shared<DefaultParameterStore>();
    std::shared_ptr<ParameterListViewModel> list;
    std::shared_ptr<ParameterUpdateController> controller;
};

TEST_F(EditCycleTest, TheStepsOfADragAreOneUndoStep) {
    // Nothing is presented until the first update().
    EXPECT_EQ(levelText(), "");
    controller->update();
    for (int count = 0; count < 3; ++count)
        step(1);
    // An end for a parameter that is not being edited adds no entry of its own: the log below
    // holds a single close and a single end.
    controller->endUpdate(rawValue(ID::flag));
    controller->endUpdate(rawValue(ID::level));
    // A set after the edit changes the text to 9 but opens no group and is neither displayed nor
    // spoken.
    controller->setParameter(NumericParameterChangeRequest{ID::level, 9});

    EXPECT_EQ(host->undo, (Texts{"open", "close"}));
    // The distance is measured from the value at the start of the drag, so the third step reads +3
    // and not +1.
    EXPECT_EQ(host->display, (Texts{"1 +1", "2 +2", "3 +3", "end"}));
    EXPECT_EQ(host->spoken, (Texts{"1", "2", "3"}));
    EXPECT_EQ(levelText(), "9");
}

TEST_F(EditCycleTest, AMixedValueShowsTheDistanceAndThenTheMark) {
    levels = {0, 5};
    controller->update();
    // During the edit a mixed parameter shows how far it has moved, here -2, because no single
    // value stands for both elements. The mark returns when the edit ends. This variant of the
    // step also keeps the closing "end" off the display.
    controller->changeParameterWithoutLCDUpdate({ID::level, -2});
    EXPECT_EQ(levelText(), "-2");
    controller->endUpdate(rawValue(ID::level));
    EXPECT_EQ(levelText(), "*");
    EXPECT_EQ(levels, (std::vector<Int>{-2, 3}));
    EXPECT_TRUE(host->display.empty());
}

TEST_F(EditCycleTest, TheUndoGroupClosesWhenTheHostDropsTheInspectorInMidStep) {
    controller->update();
    // Both owners go while the level mapper's closure is on the stack. No endUpdate() can follow,
    // so the group opened by this step has to be closed without one.
    afterStep = [&] {
        controller.reset();
        store.reset();
    };
    step(1);
    EXPECT_EQ(host->undo, (Texts{"open", "close"}));
    EXPECT_EQ(host->display.back(), "end");
}

TEST_F(EditCycleTest, APasteIsAnUndoStepOfItsOwn) {
    controller->update();
    const auto target = list->parameter(ID::position);
    std::vector<bool> canPaste;
    const Subscription observer =
        controller->canPaste(*target, false).subscribe([&](bool can) { canPaste.push_back(can); });

    // Neither copy makes the position pasteable: not the number from level, and not the copy made
    // with true. canPaste stays false and the paste opens no undo group.
    controller->copy(*list->parameter(ID::level), false);
    controller->copy(*target, true);
    controller->paste(*target, false);
    EXPECT_TRUE(host->undo.empty());

    // The source need not be in the list; its value comes from the view model passed in. Here a
    // segmented value meets a clock parameter, so canPaste turns true.
    controller->copy(ParameterViewModel(77, SegmentedValue("9 2")), false);
    controller->paste(*target, false);
    EXPECT_EQ(canPaste, (std::vector{false, true}));
    EXPECT_EQ(position, SegmentedValue("9 2"));
    EXPECT_EQ(host->undo, (Texts{"open", "close"}));

    // The step opens a group that nothing ends. The paste with true that follows adds neither a
    // close nor an open to the log.
    step(1);
    controller->paste(*target, true);
    EXPECT_EQ(host->undo, (Texts{"open", "close", "open"}));
}

TEST_F(EditCycleTest, AnUncommittedTextIsSentBeforeTheNextSwitch) {
    Texts log;
    store->autoUpdate = false;
    controller->update();
    // The closures hold a reference to the local log, which dies before the store, so nothing may
    // set these parameters once the test body has ended.
    store->add(std::make_shared<StringParameterMapper>(
        ID::name, StringParameterMappingFunctions{.setValue = [&](const std::string& text) { log.push_back(text); }}));
    store->add(std::make_shared<BoolParameterMapper>(
        ID::flag, BoolParameterMappingFunctions{.setValue = [&](bool) { log.push_back("flag"); }}));

    ParameterObservingUpdateController observing(list->parameter(ID::name), controller);
    const BoolParameterChangeRequest flip{ID::flag, true};
    // No text is pending yet, so this logs just "flag".
    observing.setParameter(flip);
    list->parameter(ID::name)->setStringValue("typed");
    // The typed text goes out ahead of the switch, and once only: the third flip logs "flag"
    // alone.
    observing.setParameter(flip);
    observing.setParameter(flip);
    EXPECT_EQ(log, (Texts{"flag", "typed", "flag", "flag"}));
}

// A view of an inspector that the host no longer shows can still take input until the pane turns. By then the store
// reads the selection of the inspector shown.
TEST_F(EditCycleTest, AnInspectorThatIsNotShownTakesNoRequest) {
    bool flag = false;
    store->add(std::make_shared<BoolParameterMapper>(
        ID::flag, BoolParameterMappingFunctions{.getValue = [&] { return flag; },
                                                .setValue = [&](bool value) { flag = value; }}));
    store->add(std::make_shared<ActionParameterMapper>(
        ID::name, ActionParameterMappingFunctions{.getLabel = [] { return "Go"; }, .action = [&] { flag = true; }}));
    controller->update();
    // Puts a pasteable value in the clipboard while the inspector is still shown. Without it the
    // paste below would do nothing for lack of content and prove nothing about hiding.
    controller->copy(ParameterViewModel(77, SegmentedValue("9 2")), false);
    controller->disableUpdates();
    // Taken after disableUpdates(), so anything that hiding itself presents does not count against
    // the requests.
    const std::string shownLevel = levelText();
    const int presented = presentations->count;

    ParameterUpdateController& hidden = *controller;
    // The request is captured by value because the returned function runs later, after the
    // temporaries in the table are gone.
    const auto set = [&hidden](auto request) -> std::function<void()> {
        return [&hidden, request] { hidden.setParameter(request); };
    };
    const NumericParameterChangeRequest oneUp{ID::level, 1};
    const std::vector<std::pair<std::string, std::function<void()>>> requests{
        {"a step", [&] { step(1); }},
        {"a step the display does not show", [&] { hidden.changeParameterWithoutLCDUpdate(oneUp); }},
        {"a paste", [&] { hidden.paste(*list->parameter(ID::position), false); }},
        {"a set", set(NumericParameterChangeRequest{ID::level, 9})},
        {"a clock set", set(ClockParameterSetRequest{ID::position, SegmentedValue("7")})},
        {"a switch", set(BoolParameterChangeRequest{ID::flag, true})},
        {"an action", [&] { hidden.triggerAction(ActionParameterRequest{ID::name}); }},
    };
    // The cases share one state and do not reset it, since each must leave it untouched. A failure
    // in one can therefore show up again in those after it.
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        request();
        // Ends the edit the request might have begun, so a group opened by mistake would appear in
        // the undo log.
        controller->endUpdate(rawValue(ID::level));
        EXPECT_EQ(levels, std::vector<Int>{0});
        EXPECT_EQ(position, SegmentedValue(5, 1, 1, 1, 1));
        EXPECT_FALSE(flag);
        EXPECT_EQ(host->undo, Texts{});
        EXPECT_EQ(presentations->count, presented);
        EXPECT_EQ(levelText(), shownLevel);
    }

    // Shown again, it takes them as before.
    controller->enableUpdates();
    // One step leads from 0 to 1 with a single group, which shows that the refused requests were
    // dropped and not queued for later.
    step(1);
    controller->endUpdate(rawValue(ID::level));
    EXPECT_EQ(levels, std::vector<Int>{1});
    EXPECT_EQ(host->undo, (Texts{"open", "close"}));
}

TEST_F(EditCycleTest, AnEditOpenWhenTheInspectorIsHiddenClosesItsGroupAndPresentsNothing) {
    controller->update();
    step(1);
    // The first step has already opened a group, so hiding must not lose its close. The second
    // step is refused and levels stays at 1.
    controller->disableUpdates();
    const int presented = presentations->count;
    step(1);
    controller->endUpdate(rawValue(ID::level));
    EXPECT_EQ(levels, std::vector<Int>{1});
    EXPECT_EQ(host->undo, (Texts{"open", "close"}));
    EXPECT_EQ(host->display.back(), "end");
    EXPECT_EQ(presentations->count, presented);
}

} // namespace
} // namespace zq::test
