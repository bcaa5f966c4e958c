#pragma once

#include "ZQApplication/Inspectors/Cell/CellParameters.h"

#include <functional>

namespace zq {

/// Turns the kinds of cell in a selection into the parameters on offer.
class CellParameterVisibilityCalculationStrategy {
public:
    virtual ~CellParameterVisibilityCalculationStrategy() = default;
    virtual CellParameterSet visibleParameters(const JxCellTypes& types) const = 0;
};

/// For cells: what all the selected kinds have in common.
class RegularCellParameterVisibilityCalculationStrategy final : public CellParameterVisibilityCalculationStrategy {
public:
    explicit RegularCellParameterVisibilityCalculationStrategy(std::function<bool()> useIndividualRegionColors);
    CellParameterSet visibleParameters(const JxCellTypes& types) const override;

private:
    std::function<bool()> useIndividualRegionColors_;
};

/// For the defaults of new clips. Audio wins over MIDI, unlike in the region defaults.
class CellDefaultValuesParameterVisibilityCalculationStrategy final
    : public CellParameterVisibilityCalculationStrategy {
public:
    CellParameterSet visibleParameters(const JxCellTypes& types) const override;
};

} // namespace zq
