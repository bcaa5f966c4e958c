/*
 * Turns clocks and lengths, which are counted in subticks, into bars, beats, divisions and ticks
 * and back. Clock parts count from 1 and length parts from 0, so the clock methods shift by one
 * around the length arithmetic. The meter is the same throughout, so the position passed along
 * with a length does not change its parts.
 */
#include "ExampleHost/Adapters/FourFourConverter.h"

#include "ExampleHost/Document/SongTypes.h"

namespace zq::example {

namespace {

constexpr Int tick = subticksPerTick;
constexpr Int beat = ticksPerBeat * tick;
constexpr Int division = beat / 4;
constexpr Int bar = ticksPerBar * tick;

/// Before the start of the song the bars are negative and the other parts count on from there.
WLengthParts partsOf(Int subticks) {
    // The remainder is made positive, so one subtick before the start reads as bar -1 with the
    // other parts at their highest, not as bar 0 with negative parts.
    const Int inBar = (subticks % bar + bar) % bar;
    const auto count = [inBar](Int unit, Int within) { return saturate<std::uint32_t>(inBar % within / unit); };
    return {saturate<std::int32_t>(subticks / bar - (subticks % bar < 0 ? 1 : 0)), count(beat, bar),
            count(division, beat), count(tick, division), count(1, tick)};
}

// The segment's raw value picks the unit, so the array has to keep the order of the enum.
WSignedLength distanceOf(ClockAndLengthSegment segment, Int steps) {
    constexpr std::array units{bar, beat, division, tick};
    return WSignedLength(saturatingMultiply(steps, units.at(rawValue(segment))));
}

} // namespace

WClock FourFourConverter::clock(WClockParts parts) const {
    // A part that was not typed arrives as 0, and means the first.
    const auto passed = [](std::uint32_t part) { return std::max(part, 1u) - 1; };
    // Bars also count from 1, but their extra bar is taken off below as a length. So 5 2 1 7 1
    // becomes 4 bars, 1 beat and 6 ticks after the start.
    const WLengthParts elapsed{parts.bars, passed(parts.beats), passed(parts.divisions), passed(parts.ticks),
                               passed(parts.subticks)};
    return WClock::Clock1111 + signedLength(elapsed, WClock::Clock1111) + WSignedLength(-bar);
}

WSignedLength FourFourConverter::signedLength(WLengthParts parts, WClock) const {
    return WSignedLength(parts.bars * bar + parts.beats * beat + parts.divisions * division + parts.ticks * tick +
                         parts.subticks);
}

WClockParts FourFourConverter::clockParts(WClock clock) const {
    const WLengthParts elapsed = partsOf((clock - WClock::Clock1111).subticks);
    // The bar is widened before 1 is added, so the highest one saturates instead of overflowing.
    return {saturate<std::int32_t>(Int{elapsed.bars} + 1), elapsed.beats + 1, elapsed.divisions + 1, elapsed.ticks + 1,
            elapsed.subticks + 1};
}

WLengthParts FourFourConverter::lengthParts(WLength length, WClock) const {
    return partsOf(length.subticks);
}

WClock FourFourConverter::clock(WClock changing, ClockAndLengthSegment segment, Int steps) const {
    return changing + distanceOf(segment, steps);
}

WLength FourFourConverter::length(WClock at, WLength changing, ClockAndLengthSegment segment, Int steps) const {
    return WLength(clock(at + changing, segment, steps) - at);
}

} // namespace zq::example
