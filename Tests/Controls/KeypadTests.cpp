/*
 * Opens the numeric keypad over a small anchor widget, works it with keys, clicks and drags, and
 * compares the updates that it reports. Numbers arrive as strings and steps as Int, and
 * UpdateEnded closes a run of steps. The published text plays the control's current value. It does
 * not follow the updates unless a test makes it, so operations in one test start from the same
 * text.
 */
#include "Support/Widgets.h"
#include "ZQApplication/Controls/InputPopover.h"
#include "ZQApplication/Controls/Keypad/NumericInputEnvironment.h"
#include "ZQApplication/Controls/Keypad/NumericInputPopover.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace zq::test {
namespace {

using Updates = std::vector<UpdateValue>;

class Keypad : public testing::Test {
protected:
    void open(EditConfig config = {}) {
        auto* content = new NumericInputDefaultPopoverWithPublisher(text.publisher(), 0, nullptr, config,
                                                                    [this](const UpdateValue& update) {
                                                                        // Recorded before `onUpdate` runs, since that may
                                                                        // read the last update or destroy the popover's
                                                                        // anchor.
                                                                        updates.push_back(update);
                                                                        onUpdate();
                                                                    });
        numericInputTitle(*content, "Gain");
        presentInputPopover(popover, *anchor, {}, "", content);
        settle();
    }
    QWidget& key(const std::string& name) { return find(*popover, name); }
    Updates taken() { return std::exchange(updates, {}); }

    Published<std::string> text{nullptr, "+2.5 dB"};
    Updates updates;
    std::function<void()> onUpdate = [] {};
    std::unique_ptr<QWidget> anchor = shown(new QWidget, {100, 30});
    QPointer<QWidget> popover;
};

TEST_F(Keypad, ReportsATypedNumberOnlyIfItHasADigit) {
    // A minus flips the sign wherever it is typed, so "3-" is -3 and two of them cancel out. A
    // comma is taken as the separator and a second separator is dropped, which makes "1,5.5" into
    // 1.55.
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12"},     {"007", "7"},  {"1,5.5", "1.55"}, {"3-", "-3"},    {"--3x", "3"},
        {"12\b\b4", "4"}, {"", nullptr}, {"-", nullptr},    {"-.", nullptr}, {"1\b", nullptr},
    };
    for (const auto& [keys, expected] : cases) {
        open();
        type(keys);
        press(Qt::Key_Return);
        EXPECT_EQ(taken(), expected ? Updates{std::string(expected)} : Updates()) << keys;
        EXPECT_FALSE(popover);
    }
}

TEST_F(Keypad, OffersTheSeparatorOfItsContainerAndNoneForIntegers) {
    numericInputDecimalSeparator(*anchor, ",");
    open();
    for (const char* name : {"1", "Decimal Separator", "5", "Change Sign"})
        click(key(name));
    EXPECT_EQ(accessibleValue(key("Gain")), "-1,5");

    open({.type = NumericEditType::integer});
    type("1.5");
    EXPECT_EQ(accessibleValue(key("Gain")), "15");
    EXPECT_FALSE(key("Decimal Separator").isEnabled());
}

TEST_F(Keypad, KeepsTheEntryOnlyWhenTheUserClosesItWithoutEscape) {
    // The flag tells whether the typed 7 is reported, and is compared with a count as 1 or 0.
    // Destroying the anchor comes last, because each pass begins by enabling it.
    const std::pair<std::function<void()>, bool> endings[] = {
        {[this] {
             click(*popover, {-20, -20});
         },
         true},
        {[] { press(Qt::Key_Escape); }, false},
        {[this] { anchor->setEnabled(false); }, false},
        {[this] { anchor.reset(); }, false},
    };
    for (const auto& [close, isKept] : endings) {
        anchor->setEnabled(true);
        open();
        // Starts a run of steps, so that each way of closing has one to end, and must end it
        // exactly once.
        press(Qt::Key_Up);
        type("7");
        close();
        settle();
        const Updates reported = taken();
        EXPECT_EQ(std::ranges::count(reported, UpdateValue(UpdateEnded())), 1);
        EXPECT_EQ(std::ranges::count(reported, UpdateValue(std::string("7"))), isKept);
        EXPECT_FALSE(popover);
    }
}

TEST_F(Keypad, AStepOrOperatorStartsFromTheEntryAndIsNotOverwrittenByIt) {
    open();
    click(key("× 2"));
    type("7");
    click(key("− 10"));
    type("4");
    click(key("Increment"));
    Drag(key("Gain")).by(0, 8);
    popover->close();
    // The text stays at +2.5 dB, so doubling gives 5, while the typed 7 less 10 gives -3.
    // Increment sends the pending 4 before its own step, and dragging 8 down makes -2. Closing
    // adds nothing, as the 4 has been sent already.
    EXPECT_EQ(taken(), (Updates{"5", "-3", "4", Int(1), UpdateEnded(), Int(-2), UpdateEnded()}));
}

TEST_F(Keypad, OperatorsNeedANumber) {
    open();
    for (const char* shown : {"*", "1/16", "C3", ""}) {
        text = shown;
        EXPECT_FALSE(key("+ 10").isEnabled()) << shown;
    }
    // The text is still the empty one from the loop, so it is the typed digit that enables the
    // operator.
    type("3");
    EXPECT_TRUE(key("+ 10").isEnabled());
}

TEST_F(Keypad, AnOperatorsResultThatRoundsToZeroIsEnteredWithoutAMinus) {
    // Halves go to the even neighbour: -0.5 becomes 0, without its sign, and -1.5 becomes -2.
    text = "-1";
    open({.type = NumericEditType::integer});
    click(key("÷ 2"));
    text = "-3";
    click(key("÷ 2"));
    EXPECT_EQ(taken(), (Updates{"0", "-2"}));
}

TEST_F(Keypad, TheDistanceThatAMixedValueHasMovedIsNoOperand) {
    text = "*";
    // Plays a control with a mixed value, which shows the distance moved during a step and goes
    // back to * at its end. The operator then finds no number and reports nothing.
    onUpdate = [this] { text = updates.back() == UpdateValue(UpdateEnded()) ? "*" : "+1"; };
    open();
    click(key("Increment"));
    click(key("+ 10"));
    EXPECT_EQ(taken(), (Updates{Int(1), UpdateEnded()}));
}

TEST_F(Keypad, SurvivesAnUpdateThatDestroysItsControl) {
    onUpdate = [this] { anchor.reset(); };
    const std::function<void()> gestures[] = {
        [this] { click(key("Enter")); },         [this] { click(key("Increment")); }, [this] { click(key("× 2")); },
        [this] { click(*popover, {-20, -20}); }, [] { press(Qt::Key_Return); },
    };
    for (const auto& gesture : gestures) {
        // The pass before destroyed its anchor. That the new one is gone at the end proves that
        // the gesture did report something.
        anchor = shown(new QWidget, {100, 30});
        open();
        type("1");
        gesture();
        EXPECT_FALSE(anchor);
    }
}

} // namespace
} // namespace zq::test
