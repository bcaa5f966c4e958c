/*
 * Measures how far one segmented value lies from another, either by subtracting segment by segment
 * or by turning both into clocks and splitting the distance into segments again.
 */
#include "ZQApplication/ParameterHandling/SegmentedValueDifferenceCalculator.h"

namespace zq {

SegmentedValue SimpleSegmentedValueDiffer::calculateDifference(const SegmentedValue& from,
                                                               const SegmentedValue& to) const {
    // A segment that goes from 3 to 1 gives -2, which saturates to 0.
    const auto rise = [&](Int index) { return saturate<std::uint64_t>(saturatingSubtract(to[index], from[index])); };
    return {saturatingSubtract(to.bars(), from.bars()), rise(1), rise(2), rise(3), rise(4)};
}

SegmentedValue ProductionSegmentedValueDifferenceCalculator::calculateDifference(const SegmentedValue& from,
                                                                                 const SegmentedValue& to) const {
    const WClock end = converter_->clock(to.clockParts());
    const WSignedLength distance = end - converter_->clock(from.clockParts());
    // The magnitude is split first and the sign put back afterwards, so a move back mirrors the
    // same move forward.
    const SegmentedValue magnitude(converter_->lengthParts(distance.abs(), WClock::Clock1111));
    return distance < WSignedLength(0) ? magnitude.negated() : magnitude;
}

} // namespace zq
