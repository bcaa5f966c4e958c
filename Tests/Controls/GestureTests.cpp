/*
 * Exercises the drag gesture, its step strategies and the scrubber by sending mouse moves, keys
 * and clicks to widgets that are showing. Callbacks append to a log of strings, and the tests
 * compare that log, so the order of steps, ends and commands counts as much as their number. Up is
 * positive: a negative vertical translation gives positive steps. The scrubber's tests move time
 * on by hand through the queue.
 */
#include "Support/ManualQueue.h"
#include "Support/Widgets.h"
#include "ZQApplication/Controls/Gestures/DragAndTapGesture.h"
#include "ZQApplication/Controls/Gestures/VelocityBasedScrubbing.h"
#include "ZQApplication/Controls/Scrubber.h"
#include "ZQApplication/Platform/Views/Stack.h"

#include <QLineEdit>
#include <QShortcut>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

using Log = std::vector<std::string>;

TEST(DragStrategies, StepByDistanceAndMultiplyOnlyFastDrags) {
    struct Move {
        double translation;
        double velocity;
        Int steps;
    };
    const auto strategy = velocityDrag();
    // Translations count from the start of the drag, and steps from where the last one fell, one
    // for every 4 units. From -4, going back to -1 covers only 3 and gives 0, and going on to -13
    // covers 9 and gives 2. At a velocity of -1200 the 2 steps to -8 count three times, which
    // makes 6, and at -1e9 a single step counts 8. A result too large for Int stops at INT64_MAX.
    for (const auto [translation, velocity, steps] : {Move{-3, 0, 0},
                                                      {-4, -400, 1},
                                                      {-1, 0, 0},
                                                      {-13, 0, 2},
                                                      {0, 0, -3},
                                                      {-8, -1200, 6},
                                                      {-12, -1e9, 8},
                                                      {-1e300, -1e300, INT64_MAX}})
        EXPECT_EQ(strategy->steps({.translation{0, translation}, .velocity{0, velocity}}), steps) << translation;
    // Distance counts from zero again after this, and the sideways 50 has no effect: 4 down is one
    // step back.
    strategy->reset();
    EXPECT_EQ(strategy->steps({.translation{50, 4}}), -1);
}

TEST(DragStrategies, MidiDragsReachEveryStepSlowlyAndCrossAnyRangeQuickly) {
    VelocityBasedScrubbingConfig config;
    VelocityBasedScrubbingConfig_Init(config);
    for (const std::int32_t range : {-1, 0, 127, 16383, INT32_MAX}) {
        MidiValueDragGestureUpdateStrategy strategy({config, [range] { return range; }});
        EXPECT_EQ(strategy.steps({.translation{0, -4}, .velocity{0, -40}}), 1);
        strategy.reset();
        // At 4 units a step, 200 units make 50 steps, which is the least that a quick drag gives.
        // From a range of 127 upwards it crosses the whole range instead.
        const Int fast = strategy.steps({.translation{0, -200}, .velocity{0, -2000}});
        EXPECT_NEAR(static_cast<double>(fast), std::max(range, 50), 1);
    }
}

class Gesture : public testing::Test {
protected:
    struct Box : QWidget {
        explicit Box(DragAndTapOptions options) : gesture(*this, std::move(options)) { setMinimumSize(80, 30); }
        DragAndTapGesture gesture;
    };

    void SetUp() override {
        box = new Box({.dragUpdateAction =
                           [this](Int steps) {
                               log.push_back(std::to_string(steps));
                               // Runs inside the gesture's own callback, so a test can hide,
                               // disable or delete the box while the gesture is still handling a
                               // move.
                               onStep();
                           },
                       .dragEndAction = [this] { log.push_back("end"); },
                       .tapAction = [this] { log.push_back("tap"); }});
        window = shown(vStack({box, other}));
    }

    Log log;
    std::function<void()> onStep = [] {};
    Box* box = nullptr;
    QLineEdit* other = new QLineEdit;
    // Declared last and so destroyed first: a box that goes away in the middle of a drag still
    // logs its end through the members above.
    std::unique_ptr<QWidget> window;
};

TEST_F(Gesture, TellsDragsFromTapsAndServesTheKeyboard) {
    // Moving 2 up and 1 across is still a tap. The second drag stands at -4, -12 and then 0, hence
    // 1, 2 and -3. Each stepping key is an edit with its own end, and Page Up counts ten steps.
    Drag(*box).by(1, -2);
    Drag(*box).by(0, -4).by(0, -8).by(0, 12);
    press(Qt::Key_Down);
    press(Qt::Key_PageUp);
    press(Qt::Key_Space);
    EXPECT_EQ(log, (Log{"tap", "1", "2", "-3", "end", "-1", "end", "10", "end", "tap"}));
}

TEST_F(Gesture, EndsAnInterruptedDragOnce) {
    // Deleting the box comes last, because each pass begins by showing it again.
    const std::function<void()> interruptions[] = {
        [this] { box->hide(); },
        [this] { window->setEnabled(false); },
        [this] { delete box; },
    };
    for (const auto& interrupt : interruptions) {
        log.clear();
        box->show();
        window->setEnabled(true);
        onStep = interrupt;
        Drag(*box).by(0, -4).by(0, -4);
        EXPECT_EQ(log, (Log{"1", "end"}));
    }
}

TEST_F(Gesture, ADragThatACommandEndedChangesNothingMore) {
    // Undo, and a host's own command that changes the selection and interrupts whatever drag is under way.
    new QShortcut(QKeySequence::Undo, window.get(), [this] { log.push_back("undo"); });
    new QShortcut(QKeySequence::SelectAll, window.get(), [this] {
        log.push_back("select");
        EditGuard::interruptAny();
    });
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_A}) {
        log.clear();
        Drag drag(*box);
        drag.by(0, -4);
        // The drag has to end before the command runs. The log shows this even for the second
        // shortcut, which writes its name before it interrupts anything.
        press(key, Qt::ControlModifier);
        // The button is still down, so these moves would give more steps, and the release a second
        // end, if the drag were still alive.
        drag.by(0, -4).by(0, -8);
        drag.release();
        Drag(*box).by(0, -4);
        EXPECT_EQ(log, (Log{"1", "end", key == Qt::Key_Z ? "undo" : "select", "1", "end"})) << key;
    }
}

TEST_F(Gesture, EndsAssistiveStepsWhenTheUserMovesOn) {
    new QShortcut(QKeySequence::Undo, window.get(), [this] { log.push_back("undo"); });
    // The action at index 1 steps up and leaves its edit open, so two in a row share one end. That
    // end comes when the focus moves or a shortcut is pressed.
    const auto increase = [this] { box->gesture.accessibleActions().at(1).perform(); };
    increase();
    increase();
    other->setFocus();
    increase();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(log, (Log{"1", "1", "end", "1", "end", "undo"}));
}

class ScrubberTest : public testing::Test {
protected:
    ManualQueue queue;
    Log log;
    std::function<void(Int)> step = [this](Int steps) { log.push_back(std::to_string(steps)); };
    Scrubber* scrubber = new Scrubber(
        {.get = [] { return "C3"; }, .set = [this](const std::string& text) { log.push_back("set " + text); }},
        {.dragGesture = {.onChange = step, .onEnd = [this] { log.push_back("end"); }}, .stepperAction = step});
    // The padding leaves a margin around the scrubber, so that a click at {2, 2} misses it.
    std::unique_ptr<QWidget> window = shown(vStack({scrubber}, {.padding = 20}));
};

TEST_F(ScrubberTest, SteppersRepeatWhileHeldAndShareOneEdit) {
    click(*scrubber, scrubber->stepperRect(-1).center());
    Drag held(*scrubber, scrubber->stepperRect(1).center());
    // Holding the stepper for 520 gives three steps in all, and the 1000 after the release adds
    // none. No end is logged until the click outside, so both steppers belong to one edit.
    queue.advance(Duration(520));
    held.release();
    queue.advance(Duration(1000));
    EXPECT_EQ(log, (Log{"-1", "1", "1", "1"}));
    click(*window, {2, 2});
    EXPECT_EQ(log.back(), "end");
}

TEST_F(ScrubberTest, SendsOnlyTextThatWasEditedAndConfirmed) {
    const auto edit = [this](const std::string& text, Qt::Key key) {
        click(*scrubber);
        type(text);
        press(key);
    };
    // Empty and blank texts are dropped in spite of Return, Escape drops D3, and F3 is lost
    // because hiding the scrubber confirms nothing.
    edit("", Qt::Key_Return);
    edit("D3", Qt::Key_Escape);
    edit(" ", Qt::Key_Return);
    edit("E3", Qt::Key_Return);
    click(*scrubber);
    type("F3");
    scrubber->hide();
    EXPECT_EQ(log, Log{"set E3"});
}

TEST_F(ScrubberTest, SurvivesATextThatDestroysIt) {
    // The setter destroys the scrubber while it is still handling Return. The assignment also
    // destroys the fixture's window, so `scrubber` must not be used from here on.
    window = shown(new Scrubber({.get = [] { return ""; }, .set = [this](const std::string&) { window.reset(); }}, {}));
    click(*window);
    type("1");
    press(Qt::Key_Return);
    EXPECT_FALSE(window);
}

} // namespace
} // namespace zq::test
