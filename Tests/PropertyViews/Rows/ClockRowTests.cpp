/*
 * Tests the row for a clock value of five fields, from the splitting of its texts up to what the
 * finished row announces and sends. The rules for dividers and dots are checked on the controller
 * and its model without a widget. The row tests build a ClockPropertyView over the fixture's
 * parameter, click or drag its fields, and compare the recorded requests as lines of text. Where
 * the value has to answer a request, the test sets it from onRequest.
 */
#include "PropertyViews/Value/RowFixture.h"
#include "ZQApplication/PropertyViews/Clock/ClockPropertyView.h"
#include "ZQApplication/PropertyViews/Clock/ClockSegmentsViewModel.h"

namespace zq::test {
namespace {

TEST(ClockParts, SplitIntoSignZerosAndNumber) {
    // Expected texts join sign, zeros and number with bars. The number keeps the last digit even
    // when it is zero, so "0000" splits into "000" and "0"; a sign alone or an empty text leaves
    // the other parts empty.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{{"0001", "|000|1"},
                                                                                         {"0000", "|000|0"},
                                                                                         {"+0012", "+|00|12"},
                                                                                         {"-0003", "-|000|3"},
                                                                                         {"120", "||120"},
                                                                                         {"+", "+||"},
                                                                                         {"", "||"}}) {
        const StringValueParts parts(text);
        EXPECT_EQ(parts.sign + "|" + parts.leadingZeros + "|" + parts.number, expected);
    }
}

TEST(ClockParts, DividersAndTheDotFollowTheirRules) {
    using Dividers = ClockSegmentsViewModel::Dividers;
    ClockSegmentsViewModel model;
    const ClockSegmentsViewController position{false, model};
    const ClockSegmentsViewController length{true, model};
    // The rounds share one model, so each call must also bring back what the previous one hid: the
    // first divider is off for field 1 and on again for field 3.
    for (const auto& [field, expected] : std::vector<std::pair<Int, Dividers>>{
             {0, {false, true, true}}, {1, {false, false, true}}, {3, {true, true, false}}, {4, {true, true, false}}}) {
        position.hideDividers(field);
        EXPECT_EQ(model.dividerVisibility(), expected) << field;
    }

    // In a position a field rests at 1. After index 3 just the fifth field is left, so its 1 gives
    // no dot, whatever the 5 before it, and its 2 in the next check gives one.
    EXPECT_FALSE(position.showsDot(3, {1, 1, 2, 5, 1}));
    EXPECT_TRUE(position.showsDot(3, {1, 1, 1, 1, 2}));
    EXPECT_TRUE(position.showsDot(1, {1, 1, 2, 1, 1}));
    // The third field is 2 as in the check above, but the 0 at the end takes the dot away.
    EXPECT_FALSE(position.showsDot(1, {1, 1, 2, 1, 0}));
    // In a length the fields rest at 0, so zeros after index 1 give no dot, while the 1 at the end
    // in the next check does.
    EXPECT_FALSE(length.showsDot(1, {3, 2, 0, 0, 0}));
    EXPECT_TRUE(length.showsDot(3, {0, 0, 0, 0, 1}));
}

class ClockRow : public RowFixture {
protected:
    QWidget& showClock(const ClockPropertyOptions& options) {
        // The value is set before the view is built, so the row opens with it. Each call also
        // resets the parameter to these numbers.
        parameter->setClockValue({3, 2, 0, 0, 0});
        return show(new ClockPropertyView("Length", parameter, requests, "length", options));
    }
};

TEST_F(ClockRow, EachFieldSendsItsOwnStepsAndEndsItsEditEvenWhenHidden) {
    QWidget& row = showClock({.numClockFields = 2, .singleLineLayout = true, .isLength = true});
    EXPECT_EQ(accessibleValue(row), "3 2");
    EXPECT_EQ(accessibleName(find(row, "Beat")), "Beats");
    EXPECT_EQ(findShowing(row, "Division"), nullptr);

    click(find(row, "Bar"));
    Drag drag(find(row, "Beat"));
    // Four pixels make one step and upward counts up, so -8 is sent as 2 steps on field 1.
    drag.by(0, -8);
    // The row is hidden in mid-drag, with the drag still held when the log is read, so "end 1" has
    // to come from the hiding.
    parameter->isVisible = false;
    settle();
    EXPECT_EQ(requests->taken(), (Log{"clock 1 2 1", "end 1"}));
}

TEST_F(ClockRow, OnOneLineItSpeaksWhatThePlateShows) {
    const std::string mark = "*";
    const SegmentedValue shown(3, 2, 0, 0, 0);
    struct Case {
        const char* name;
        bool isMixed;
        bool isAtProjectStart;
        // The value that the row shows as endless. The "endless" case passes the same numbers that
        // showClock() sets, so the two match.
        std::optional<SegmentedValue> infinity;
        bool isDragged;
        std::string spoken;
    };
    for (const Case& c : {Case{"numbers", false, false, std::nullopt, false, "3 2"},
                          Case{"mixed", true, false, std::nullopt, false, "multiple values"},
                          Case{"mixed in mid-drag", true, false, std::nullopt, true, "multiple values"},
                          Case{"endless", false, false, shown, false, "∞"},
                          Case{"project start", false, true, std::nullopt, false, "Project Start"}}) {
        // Both flags are set in each round, since the parameters keep their state from one case to
        // the next.
        parameter->hasMixedValue = c.isMixed;
        second->setBoolValue(c.isAtProjectStart);
        QWidget& row = showClock({.boolParameterToDisplayProjectStart = second,
                                  .numClockFields = 2,
                                  .singleLineLayout = true,
                                  .infinityClockValue = c.infinity});
        // This has to follow showClock(), which sets plain numbers and would overwrite the marks.
        if (c.isMixed)
            parameter->setClockValue({shown, {mark, mark, mark, mark, mark}});
        // Declared outside the branch so that the drag is still held when the row is read below;
        // it ends with the round.
        std::optional<Drag> drag;
        if (c.isDragged) {
            // In a drag over a mixed selection the fields show how far it moved, over the numbers of one object.
            requests->onRequest = [&] { parameter->setClockValue({shown, {"+0005", "+00", "+0", "+000", "+0"}}); };
            drag.emplace(find(row, "Bar")).by(0, -8);
            settle();
            // The field drops the padding zeros of "+0005", while the row as a whole goes on
            // announcing the mixed selection.
            EXPECT_EQ(accessibleValue(find(row, "Bar")), "+5");
        }
        EXPECT_EQ(accessibleValue(row), c.spoken) << c.name;
    }
}

TEST_F(ClockRow, ADragGoesOnWhileItsValueLeavesInfinity) {
    // The infinity value equals the one set by showClock(), so the row opens with the ∞ in place
    // of its fields. 99 is more than the five fields of a clock value.
    QWidget& row = showClock({.numClockFields = 99, .infinityClockValue = SegmentedValue(3, 2, 0, 0, 0)});
    EXPECT_EQ(findShowing(row, "Bar"), nullptr);
    requests->onRequest = [this] { parameter->setClockValue({2, 2, 0, 0, 0}); };
    QWidget& infinity = find(row, "∞");
    EXPECT_FALSE(accessibleState(infinity).invisible);
    {
        Drag drag(infinity);
        drag.by(0, 4);
        // It stays under the pointer, but the fields that show through it are read instead.
        EXPECT_TRUE(infinity.isVisible());
        EXPECT_TRUE(accessibleState(infinity).invisible);
        EXPECT_FALSE(accessibleState(find(row, "Bar")).invisible);
        drag.by(0, 4);
    }
    // Each 4 pixels downward are one step of -1 on field 0. The second step still arrives after
    // the value has left infinity, and the edit ends just once.
    EXPECT_EQ(requests->taken(), (Log{"clock 1 -1 0", "clock 1 -1 0", "end 1"}));
    // With the drag over, the ∞ can go, and the focus has to pass to a field instead of being lost
    // with it.
    EXPECT_EQ(findShowing(row, "∞"), nullptr);
    EXPECT_TRUE(find(row, "Bar").hasFocus());
}

TEST_F(ClockRow, ProjectStartTakesThePlaceOfTheFields) {
    second->setBoolValue(true);
    QWidget& row = showClock({.boolParameterToDisplayProjectStart = second});
    EXPECT_EQ(findShowing(row, "Bar"), nullptr);
    second->setBoolValue(false);
    settle();
    EXPECT_NE(findShowing(row, "Bar"), nullptr);
}

} // namespace
} // namespace zq::test
