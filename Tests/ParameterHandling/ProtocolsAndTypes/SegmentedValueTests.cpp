/*
 * A SegmentedValue holds five segments, of which only the bars carry a sign. The tests cover how
 * that sign is chosen, how text becomes segments, what happens at the numeric limits and how the
 * value is spoken.
 */
#include "Support/ParameterStack.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

using enum SegmentedValue::Sign;
using Segments = std::array<Int, 5>;

TEST(SegmentedValue, BarsCarryTheSignUnlessThereAreNone) {
    // The separate sign counts only when bars are 0 and another segment is not: {0, 2} with
    // negative is "-0", but {3} with negative stays "3". A value of all zeros is positive.
    const struct {
        SegmentedValue value;
        SegmentedValue::Sign sign;
        std::string barsText;
    } cases[] = {
        {{0, 0, 0, 0, 0, negative}, positive, "0"},
        {{0, 2, 0, 0, 0, negative}, negative, "-0"},
        {{-3, 0, 0, 0, 0, positive}, negative, "-3"},
        {{3, 0, 0, 0, 0, negative}, positive, "3"},
        {SegmentedValue(2, 1, 0, 0, 0).negated(), negative, "-2"},
        {SegmentedValue(0, 3, 0, 0, 0).negated(), negative, "-0"},
        {SegmentedValue().negated(), positive, "0"},
    };
    for (const auto& [value, sign, barsText] : cases) {
        EXPECT_EQ(value.sign(), sign) << barsText;
        EXPECT_EQ(value.stringRepresentation().bars, barsText);
    }
    EXPECT_NE(SegmentedValue(0, 2, 0, 0, 0, negative), SegmentedValue(0, 2, 0, 0, 0));
    // The string representation takes no part in equality.
    EXPECT_EQ(SegmentedValue(SegmentedValue(), {.bars = "*"}), SegmentedValue());
}

TEST(SegmentedValue, ParsesTwoOrFourComponents) {
    // Two or four components are read: a third alone and a fifth are ignored. A double space makes
    // an empty component, so "5  1 7" has four. A component that cannot be read, such as "5x", a
    // negative beat or a number too large, becomes 0.
    const std::pair<const char*, Segments> cases[] = {
        {"5 2 1 7", {5, 2, 1, 7, 0}},
        {"5 2 1", {5, 2}},
        {"5 2 1 7 9", {5, 2, 1, 7, 0}},
        {"5x 2", {0, 2}},
        {"5  1 7", {5, 0, 1, 7, 0}},
        {"-4 -2", {-4}},
        {"7", {7}},
        {"", {}},
        {"99999999999999999999 +3", {0, 3}},
    };
    for (const auto& [text, segments] : cases)
        EXPECT_EQ(SegmentedValue(text).segments, segments) << text;
    // The bars of "-0" are read as plain 0, so parsing loses a sign that the constructor can keep.
    EXPECT_EQ(SegmentedValue("-0 2").sign(), positive);
}

TEST(SegmentedValue, SaturatesAtTheLimits) {
    EXPECT_EQ(SegmentedValue(3000000000, UINT64_MAX, 0, 0, 0).lengthParts(), (WLengthParts{INT32_MAX, UINT32_MAX}));
    EXPECT_EQ(SegmentedValue(0, 1, 0, 0, 0, negative).clockParts(), (WClockParts{0, 1}));
    // The positive counterpart of INT64_MIN is one too large for the type, so negation stops at
    // INT64_MAX.
    EXPECT_EQ(SegmentedValue(INT64_MIN, 0, 0, 0, 0).negated().bars(), INT64_MAX);
    // An index outside the segments reads as 0, or as no text, instead of reaching past the array.
    EXPECT_EQ(SegmentedValue(1, 1, 1, 1, 1)[5], 0);
    EXPECT_FALSE(ClockStringRepresentation()[-1]);
}

TEST(SegmentedValue, SpeaksTheSegmentsThatAreShown) {
    const SegmentedValue value(-5, 2, 1, 7, 3);
    EXPECT_EQ(value.accessibilityDescription(2), "-5 Bars, 2 Beats");
    // A count of 0 does not mean none; it speaks all five segments.
    EXPECT_EQ(value.accessibilityDescription(0), "-5 Bars, 2 Beats, 1 Divisions, 7 Ticks, 3 Subticks");
}

} // namespace
} // namespace zq::test
