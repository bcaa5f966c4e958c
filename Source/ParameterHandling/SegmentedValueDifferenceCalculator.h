#pragma once

#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"

#include <memory>

namespace zq {

/// Measures how far a mixed position or length has been moved.
class SegmentedValueDifferenceCalculator {
public:
    virtual ~SegmentedValueDifferenceCalculator() = default;

    virtual SegmentedValue calculateDifference(const SegmentedValue& from, const SegmentedValue& to) const = 0;
};

class SegmentedValueDifferNullObject final : public SegmentedValueDifferenceCalculator {
public:
    SegmentedValue calculateDifference(const SegmentedValue&, const SegmentedValue&) const override { return {}; }
};

/// Segment by segment. It cannot borrow, so a segment below the bars that has gone down gives 0.
class SimpleSegmentedValueDiffer final : public SegmentedValueDifferenceCalculator {
public:
    SegmentedValue calculateDifference(const SegmentedValue& from, const SegmentedValue& to) const override;
};

/// By the host's arithmetic, measured from the start of the song.
class ProductionSegmentedValueDifferenceCalculator final : public SegmentedValueDifferenceCalculator {
public:
    explicit ProductionSegmentedValueDifferenceCalculator(
        std::shared_ptr<const ClockAndLengthConverter> clockAndLengthConverter)
        : converter_(std::move(clockAndLengthConverter)) {}

    SegmentedValue calculateDifference(const SegmentedValue& from, const SegmentedValue& to) const override;

private:
    std::shared_ptr<const ClockAndLengthConverter> converter_;
};

} // namespace zq
