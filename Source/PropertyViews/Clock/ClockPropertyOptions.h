#pragma once

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"

#include <memory>

namespace zq {

class ParameterViewModel;

struct ClockPropertyOptions {
    /// While it is on, "Project Start" takes the place of the fields.
    std::shared_ptr<ParameterViewModel> boolParameterToDisplayProjectStart{};
    /// How many of bars, beats, divisions and ticks are shown; kept between 0 and 4.
    Int numClockFields = 4;
    bool singleLineLayout = false;
    /// The value that is shown as "∞".
    std::optional<SegmentedValue> infinityClockValue{};
    /// Tells assistive technology why the parameter is disabled, while it is.
    std::optional<std::string> accessibilityDisabledHint{};
    bool isLength = false;
    /// The least that a drag may reach.
    std::optional<SegmentedValue> lowerBound{};
};

} // namespace zq
