/*
 * Checks the conversion between MIDI ticks and segmented values in both directions, for positions
 * and for lengths, and then the difference calculator that works through the same converter.
 */
#include "ExampleHost/Adapters/FourFourConverter.h"
#include "ZQApplication/ParameterHandling/SegmentedValueDifferenceCalculator.h"

#include <gmock/gmock.h>

namespace zq::test {
namespace {

const auto converter = std::make_shared<example::FourFourConverter>();

TEST(FourFourConverter, PositionsCountFromOneAndLengthsFromZero) {
    // A bar is 3840 ticks, a beat 960 and the part after it 240, so one of each plus 7 reads 2 2 2
    // 8, and -1 is the last tick of bar 0.
    const std::pair<Int, WClockParts> cases[] = {
        {0, {1, 1, 1, 1, 1}},
        {3840 + 960 + 240 + 7, {2, 2, 2, 8, 1}},
        {-1, {0, 4, 4, 240, 1}},
    };
    for (const auto& [ticks, parts] : cases) {
        EXPECT_EQ(converter->clockParts(WClock::fromMIDITicks(ticks)), parts);
        EXPECT_EQ(converter->clock(parts), WClock::fromMIDITicks(ticks));
    }
    EXPECT_EQ(converter->clock(SegmentedValue("2 1").clockParts()), WClock::fromMIDITicks(3840));
    EXPECT_EQ(converter->lengthParts(WLength::fromMIDITicks(3840 + 7), {}), (WLengthParts{1, 0, 0, 7, 0}));
    EXPECT_EQ(converter->length({}, WLength::fromMIDITicks(960), ClockAndLengthSegment::bars, INT64_MIN), WLength());
}

TEST(FourFourConverter, MeasuresHowFarAPositionHasMoved) {
    const ProductionSegmentedValueDifferenceCalculator differ(converter);
    const SegmentedValue start(3, 1, 1, 1, 1);
    EXPECT_EQ(differ.calculateDifference(start, {4, 2, 1, 1, 1}), SegmentedValue(1, 1, 0, 0, 0));
    // 2 4 lies one beat before 3 1, so the answer is one beat negated, not one bar back and three
    // beats on.
    EXPECT_EQ(differ.calculateDifference(start, {2, 4, 1, 1, 1}), SegmentedValue(0, 1, 0, 0, 0).negated());
}

} // namespace
} // namespace zq::test
