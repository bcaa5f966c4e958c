#pragma once

#include "ZQApplication/Platform/Numeric.h"
#include "ZQApplication/Platform/Observable.h"

#include <array>
#include <string>
#include <string_view>

namespace zq {

class SegmentedValue;

/// Bars, beats, divisions and ticks.
inline constexpr Int maximumClockFields = 4;

/// The text of a clock field, split so that its leading zeros can be dimmed. The last digit is never one of them.
struct StringValueParts {
    explicit StringValueParts(std::string_view text = {});

    std::string sign;
    std::string leadingZeros;
    std::string number;

    bool operator==(const StringValueParts&) const = default;
};

/// Which of the dividers between a clock's fields are shown. Divider `i` follows field `i`.
class ClockSegmentsViewModel : public Observable {
public:
    using Dividers = std::array<bool, maximumClockFields - 1>;

    bool isDividerVisible(Int index) const;
    void showAllDividers() { dividerVisibility = {true, true, true}; }

    Published<Dividers> dividerVisibility{this, {true, true, true}};
};

/// The rules for a clock's dividers and trailing dot.
struct ClockSegmentsViewController {
    bool isLengthValue;
    ClockSegmentsViewModel& viewModel;

    /// Leaves only the dividers that do not touch that field. An index that names no field changes nothing.
    void hideDividers(Int aroundField) const;
    void showAllDividers() const { viewModel.showAllDividers(); }
    /// Whether `value` has a finer part than the fields up to `lastField` show.
    bool showsDot(Int lastField, const SegmentedValue& value) const;
};

} // namespace zq
