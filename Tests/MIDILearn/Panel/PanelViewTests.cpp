/*
 * Tests the panel's list view as a user meets it: guidance, rows, clicks, keys, menus, animation
 * and legible colours. The fixture builds the view models and passes them to one
 * MIDILearnPanelView; a test changes a model, lets time pass on the manual queue, and then looks
 * at the widgets or at the calls recorded by the controller. Time moves only through pass(), so
 * animations can be examined midway. The last test needs no panel and computes contrast from the
 * formatters' colours.
 */
#include "Support/Contrast.h"
#include "Support/ManualQueue.h"
#include "Support/Widgets.h"
#include "ZQApplication/MIDILearn/Engine/MIDILearnColors.h"
#include "ZQApplication/MIDILearn/Engine/RecentItemFormatters.h"
#include "ZQApplication/MIDILearn/Panel/MIDILearnPanelView.h"
#include "ZQApplication/MIDILearn/Panel/Recents/LearnBorder.h"
#include "ZQApplication/MIDILearn/Panel/Recents/MIDILearnRecentItemDeviceControlView.h"
#include "ZQApplication/Platform/UserDefaults.h"
#include "ZQApplication/Platform/Views/Label.h"

#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

using namespace std::chrono_literals;
using Item = MIDILearnRecentItemViewModel;
using State = Item::State;
using Calls = std::vector<std::string>;

struct RecordingController : MIDILearnControllerNullObject {
    Calls calls;

    void toggleLearning() override { calls.emplace_back("toggle"); }
    void enableLearnUpdates() override { calls.emplace_back("enableUpdates"); }
    void deleteItem(Uuid id) override { calls.push_back("delete " + id.text); }
    void deleteAllAssignments() override { calls.emplace_back("deleteAll"); }
    void deleteAllProjectAssignments() override { calls.emplace_back("deleteProject"); }
    void selectItem(Uuid id) override { calls.push_back("select " + id.text); }
    // Both overloads start with "select"; the input's raw value at the end tells them apart.
    // "select a 0" is the Orvid half, "select a 1" the device half, "select a" the row as a whole.
    void selectItem(Uuid id, LearningInput input) override {
        calls.push_back("select " + id.text + " " + std::to_string(rawValue(input)));
    }
    void setPreferFocusedTrack(bool prefers) override { calls.emplace_back(prefers ? "focused on" : "focused off"); }
    void sendKeyCommandForLearning(HostCommandID command) override {
        calls.push_back("learn " + std::to_string(command));
    }
};

// A shared_ptr that creates its object when default constructed, so the fixture's members need no
// initialisers.
template <class T>
struct Made : std::shared_ptr<T> {
    Made() : std::shared_ptr<T>(std::make_shared<T>()) {}
};

struct PanelView : testing::Test {
    ManualQueue queue;
    Made<RecordingController> controller;
    Made<MIDILearnPanelViewModel> model;
    Made<MIDILearnPanelSizeViewModel> size;
    Made<MIDILearnPanelScrollViewModel> scroll;
    Made<MIDILearnNavigationStackController> navigation;
    Made<MIDILearnNavigationBarUpdateTrigger> barTrigger;
    Made<MIDILearnLearningStateViewModel> learning;
    std::shared_ptr<MIDILearnPanelResizer> resizer = std::make_shared<MIDILearnPanelResizer>(
        size, Made<MIDILearnNavigationStackTransitionViewModel>(), Publisher<double>(), 1000);
    // The panel is given a lambda that looks this member up when called, so a test can replace it
    // after the panel has been built.
    std::function<void()> dismiss = [this] { controller->calls.emplace_back("dismiss"); };
    std::unique_ptr<MIDILearnPanelView> panel = shown(new MIDILearnPanelView(
        model, controller, size, resizer, scroll, navigation, barTrigger, learning, [this] { dismiss(); }));

    /// A complete assignment whose id is its name.
    static std::shared_ptr<Item> item(const std::string& name, State state = State::regular) {
        auto made = std::make_shared<Item>(Uuid{name});
        made->header = "Bass • 2";
        made->mainLabel = name;
        made->hasOrvidControl = true;
        made->assignments.set({{"CC 74"}});
        made->state = state;
        return made;
    }

    void show(MIDILearnRecentItems items) {
        // The count has to be taken before the next line moves the items away.
        resizer->updatePanelHeight(std::ssize(items));
        model->recentItems = std::move(items);
        pass(300ms);
    }

    void pass(Duration time) {
        // The first settle() lets pending changes start their timers before the clock moves; the
        // second delivers what came due.
        settle();
        queue.advance(time);
        settle();
    }

    QWidget& row(int index) const { return find(*panel, "controlRow_" + std::to_string(index)); }
    auto& device(int index) const { return find<MIDILearnRecentItemDeviceControlView>(row(index), "deviceControl"); }
    std::string guidance() const {
        return find<QWidget>(*panel, "Assignments List").findChild<Label*>()->text().toStdString();
    }
    // Empties the record as it returns it, so each check sees just the calls since the previous
    // one.
    Calls takeCalls() const { return std::exchange(controller->calls, {}); }
};

TEST_F(PanelView, TheEmptyItemGuidesAndThenTurnsIntoARowInPlace) {
    const auto empty = item("a", State::emptyInspecting);
    show({empty});
    EXPECT_EQ(guidance(), "No assignments. Start learning\nto create an assignment.");
    EXPECT_FALSE(findShowing(*panel, "learnBorder"));

    empty->state = State::emptyLearning;
    settle();
    EXPECT_EQ(guidance(), "Move a control in Orvid Pro or on your\nMIDI device to start assigning.");

    // Kept to show that the same border widget stays when one empty item replaces another.
    const QWidget* border = findShowing(*panel, "learnBorder");
    const auto replacement = item("b", State::emptyLearning);
    show({replacement, item("c")});
    EXPECT_EQ(guidance(), "Move a control to create\na new assignment.");
    EXPECT_EQ(findShowing(*panel, "learnBorder"), border);
    EXPECT_FALSE(findShowing(*panel, "controlRow_0"));

    replacement->assignments.set({});
    // The same item stops being empty, and its row takes the place of the guidance. With no
    // assignment, the spoken name ends in the prompt to move a MIDI control.
    replacement->state = State::learningDeviceControl;
    pass(300ms);
    EXPECT_EQ(accessibleName(row(0)), "Bass , 2, Orvid control, b, MIDI Message, Move a MIDI control");
    EXPECT_EQ(accessibleValue(row(0)), "Learning Device Control");
    EXPECT_EQ(row(0).property("isSelected"), "true");
    EXPECT_EQ(device(0).property("isOn"), "1");
    performAccessibleAction(row(0), "Learn Orvid Control");
    EXPECT_EQ(takeCalls(), Calls{"select b 0"});
}

TEST_F(PanelView, TheBorderPulsesUnlessTheUserTurnedThatOff) {
    show({item("a", State::emptyLearning)});
    const auto& border = find<MIDILearnRowLearnBorderViewModifier>(*panel, "learnBorder");
    // show() has already let 300 ms pass, so this is 800 ms into the pulse, where the opacity is
    // one half. Another 800 ms brings it back to full.
    pass(500ms);
    EXPECT_NEAR(border.opacity(), 0.5, 0.001);
    pass(800ms);
    EXPECT_NEAR(border.opacity(), 1, 0.001);

    // Leaves the border partway through a pulse before switching the setting. If it went on
    // pulsing, the next 400 ms would bring it to one half again, not to 1.
    pass(400ms);
    UserDefaults::standard().set(true, "MIDILearn_disableBlinkingAnimation");
    pass(400ms);
    EXPECT_EQ(border.opacity(), 1);
}

TEST_F(PanelView, RowsKeepTheirWidgetsAndSlideWhileThePanelGrows) {
    const auto kept = item("a");
    show({kept});
    const QPointer widget = &row(0);
    const int top = widget->y();

    // Does by hand what show() does, because show() would let 300 ms pass and skip the middle of
    // the slide.
    resizer->updatePanelHeight(2);
    model->recentItems = MIDILearnRecentItems{item("b"), kept};
    pass(140ms);
    // About halfway through: the row travels 73 in total, and half of that is 36.5.
    EXPECT_NEAR(widget->y(), top + 36, 8);
    EXPECT_NEAR(panel->height(), 226, 8);
    pass(135ms);
    // The row's index changed from 0 to 1, but the widget must be the one from before, moved and
    // not rebuilt.
    EXPECT_EQ(&row(1), widget);
    EXPECT_EQ(widget->y(), top + 73);
    EXPECT_EQ(panel->size(), QSize(340, 268));
    // A scroll range of zero means that both rows fit once the panel has grown.
    EXPECT_EQ(panel->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

TEST_F(PanelView, AClickSelectsAHalfOrOpensTheSelectedRow) {
    const auto incomplete = item("c", State::selected);
    incomplete->assignments.set({});
    show({item("a"), item("b", State::disabledSelected), incomplete});
    // Measured in the first row and used in the third as well, where the click merely selects the
    // half: a row without an assignment has no details to open.
    const QPoint chevron = device(0).chevronRect().center();

    click(find(row(0), "orvidControl"));
    click(device(0));
    click(device(2), chevron);
    // This click lands outside both halves and adds no call, so three calls remain from four
    // clicks.
    click(row(0), {100, 10});
    EXPECT_EQ(takeCalls(), (Calls{"select a 0", "select a 1", "select c 1"}));

    click(find(row(1), "orvidControl"));
    EXPECT_EQ(navigation->navigationStack(), std::vector{Uuid{"b"}});
    navigation->clear();
    settle();
    // Drops the calls recorded while opening and leaving the page, so the next check sees the
    // chevron alone.
    takeCalls();

    click(device(0), chevron);
    EXPECT_EQ(takeCalls(), Calls{"select a"});
    EXPECT_EQ(navigation->navigationStack(), std::vector{Uuid{"a"}});
}

TEST_F(PanelView, OnlyTheReturnToTheListWakesTheEngine) {
    show({item("a")});
    // Switched off first, so that finding it on at the end proves the return to the list did it.
    controller->setAutomaticPanelResizingEnabled(false);
    // Pushed twice to be two pages deep: the first step back still lands on a page and must record
    // no call.
    navigation->push({"a"});
    navigation->push({"a"});
    settle();

    click(find(*panel, "backButton"));
    EXPECT_EQ(navigation->navigationStack().size(), 1u);
    EXPECT_EQ(takeCalls(), Calls{});

    press(Qt::Key_Escape);
    EXPECT_TRUE(navigation->navigationStack().empty());
    EXPECT_EQ(takeCalls(), Calls{"enableUpdates"});
    EXPECT_TRUE(controller->automaticPanelResizingEnabled());
    EXPECT_TRUE(find(*panel, "learnButton").hasFocus());
}

TEST_F(PanelView, DeleteTakesTheSelectedRowButNoneThatIsBeingLearned) {
    const MIDILearnRecentItems items{item("a"), item("b"), item("c", State::learningOrvidControl)};
    show(items);
    click(row(0), {100, 10});
    // The click was on "a", but "b" is now the selected one, and Delete goes by the selection.
    items[1]->state = State::selected;
    settle();
    press(Qt::Key_Delete);
    EXPECT_EQ(takeCalls(), Calls{"delete b"});

    learning->isLearning = true;
    press(Qt::Key_Down);
    EXPECT_TRUE(row(2).hasFocus());
    press(Qt::Key_Delete);
    EXPECT_EQ(takeCalls(), Calls{});

    // The menu stays with its row when the rows move under it.
    rightClick(row(0));
    show({items[1], items[0]});
    pickFromMenu({"Delete"});
    EXPECT_EQ(takeCalls(), Calls{"delete a"});
}

TEST_F(PanelView, ScrollsToTheTargetOnlyWhenTriggered) {
    show({item("a"), item("b"), item("c"), item("d"), item("e"), item("f")});
    const auto& area = *panel->findChild<QScrollArea*>();
    scroll->scrollToRecentItemWithId = Uuid{"e"};
    pass(300ms);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);

    // Setting the target alone moved nothing; the trigger does, and just far enough for the bottom
    // of row "e" to meet the bottom of the viewport.
    scroll->triggerScrollUpdate();
    pass(300ms);
    EXPECT_EQ(row(4).mapTo(area.viewport(), QPoint(0, row(4).height())).y(), area.viewport()->height());
}

TEST_F(PanelView, TheMoreMenuOffersTheDeletesOnlyWithAssignmentsAndAsksFirst) {
    const auto open = [&] { click(find(*panel, "moreMenu")); };
    open();
    // The cast to a reference throws if the popup is not a menu, which fails the test at once.
    EXPECT_EQ(menuTitles(dynamic_cast<QMenu&>(openPopup())),
              (Calls{"Create Assignment to Keyboard Shortcut", "-", "Ignore MIDI Notes While Learning",
                     "Prefer Focused Track Mode for New Assignments"}));
    pickFromMenu({"Create Assignment to Keyboard Shortcut", "Paste"});
    open();
    pickFromMenu({"Prefer Focused Track Mode for New Assignments"});
    EXPECT_EQ(takeCalls(), (Calls{"learn 764", "focused off"}));

    model->hasCompleteAssignments = true;
    for (const std::string title : {"Delete All Project Assignments", "Delete All Assignments"}) {
        // Four passes, two recorded calls: Cancel must leave the controller untouched.
        for (const char* answer : {"Cancel", "Delete"}) {
            open();
            pickFromMenu({title});
            click(find(find(*panel, title + "?"), answer));
        }
    }
    EXPECT_EQ(takeCalls(), (Calls{"deleteProject", "deleteAll"}));
}

TEST_F(PanelView, TheCloseButtonMayDestroyThePanel) {
    barTrigger->triggerUpdate();
    settle();
    // Destroys the panel from inside its own click handler. The code behind the button must not
    // touch the panel after calling this; the controller outlives it because the fixture holds it
    // too.
    dismiss = [&] { panel.reset(); };
    click(find(*panel, "midi_learn_panel_close_button"));
    EXPECT_FALSE(panel);
    EXPECT_EQ(takeCalls(), Calls{"enableUpdates"});
}

/// The contrast of the last colour on the ones before it, which lie on the panel's background.
double contrast(std::vector<Color> layers, Appearance appearance) {
    layers.insert(layers.begin(), Color::named("MIDILearnPanelBackground"));
    // The qualifier matters: the plain name would find this very function and recurse.
    return test::contrast(layers, appearance);
}

TEST(PanelColors, EveryTextOfARowIsLegible) {
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        // The two empty states are left out, since they show guidance and not a row.
        for (const State state : {State::regular, State::selected, State::learningOrvidControl,
                                  State::learningDeviceControl, State::disabled, State::disabledSelected}) {
            for (const bool isAssigned : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "appearance " << rawValue(appearance) << ", state " << rawValue(state));
                const auto row = PanelView::item("a", state);
                if (!isAssigned)
                    row->assignments.set({});
                // The backgrounds are listed from the bottom up: the row's plate, then the tint of
                // a half being learned, then the text on top.
                const Color plate =
                    row->isSelected() ? MIDILearnColors::systemBlue() : Color::secondarySystemFillColor();
                const Color half = row->isLearningOrvidControl() ? MIDILearnColors::learningBadgeBG() : Color::clear();
                const MIDILearnRecentItemOrvidControlHeaderViewFormatter header{*row};
                const MIDILearnRecentItemDeviceControlFormatter badge{*row, false};
                EXPECT_GE(contrast({plate, header.detailsBackgroundColor(), header.detailsTextColor()}, appearance),
                          4.5);
                EXPECT_GE(contrast({plate, badge.badgeBackgroundColor(), badge.textColor()}, appearance), 4.5);
                EXPECT_GE(
                    contrast({plate, half, MIDILearnRecentItemOrvidControlFormatter{*row}.labelColor()}, appearance),
                    4.5);
            }
        }
    }
}

} // namespace
} // namespace zq::test
