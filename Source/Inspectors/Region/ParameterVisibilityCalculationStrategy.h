#pragma once

#include "ZQApplication/Inspectors/Region/RegionParameters.h"

#include <functional>

namespace zq {

/// Turns the kinds of region in a selection into the parameters on offer.
class ParameterVisibilityCalculationStrategy {
public:
    virtual ~ParameterVisibilityCalculationStrategy() = default;
    virtual RegionParameterSet visibileParameters(MultiRegionManagerRegionType types) const = 0;
};

/// For regions and take folders: what all the selected kinds have in common.
class RegionParameterVisibilityCalculationStrategy final : public ParameterVisibilityCalculationStrategy {
public:
    explicit RegionParameterVisibilityCalculationStrategy(std::function<bool()> useIndividualRegionColors);
    RegionParameterSet visibileParameters(MultiRegionManagerRegionType types) const override;

private:
    std::function<bool()> useIndividualRegionColors_;
};

/// For the defaults of new regions. MIDI wins over audio.
class RegionDefaultParameterVisibilityCalculationStrategy final : public ParameterVisibilityCalculationStrategy {
public:
    RegionParameterSet visibileParameters(MultiRegionManagerRegionType types) const override;
};

/// For takes. MIDI wins over audio.
class TakeRegionParameterVisibilityCalculationStrategy final : public ParameterVisibilityCalculationStrategy {
public:
    RegionParameterSet visibileParameters(MultiRegionManagerRegionType types) const override;
};

} // namespace zq
