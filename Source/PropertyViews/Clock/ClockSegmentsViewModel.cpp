/*
 * Splits a field's text into sign, leading zeros and number, and decides which dividers and
 * whether the trailing dot are shown.
 */
#include "ZQApplication/PropertyViews/Clock/ClockSegmentsViewModel.h"

#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"

namespace zq {

StringValueParts::StringValueParts(std::string_view text) {
    if (text.starts_with('+') || text.starts_with('-')) {
        sign = text.front();
        text.remove_prefix(1);
    }
    // "007" gives "00" and "7". For "000" nothing is found, and the limit of size - 1 keeps the
    // last zero as the number.
    const std::size_t zeros = text.empty() ? 0 : std::min(text.find_first_not_of('0'), text.size() - 1);
    leadingZeros = text.substr(0, zeros);
    number = text.substr(zeros);
}

bool ClockSegmentsViewModel::isDividerVisible(Int index) const {
    const bool* isVisible = elementAt(dividerVisibility(), index);
    return isVisible && *isVisible;
}

void ClockSegmentsViewController::hideDividers(Int aroundField) const {
    if (aroundField < 0 || aroundField >= maximumClockFields)
        return;
    ClockSegmentsViewModel::Dividers dividers{true, true, true};
    // Field 0 has no divider before it and field 3 none after it; elementAt() gives null for
    // those.
    for (const Int index : {aroundField - 1, aroundField}) {
        if (bool* isVisible = elementAt(dividers, index))
            *isVisible = false;
    }
    viewModel.dividerVisibility = dividers;
}

bool ClockSegmentsViewController::showsDot(Int lastField, const SegmentedValue& value) const {
    // The parts of a position count from 1, those of a length from 0.
    const std::uint64_t origin = isLengthValue ? 0 : 1;
    if (lastField == maximumClockFields - 1)
        return value.subticks() != origin;
    // With bars and beats shown, a position whose three finer parts are all 1 sums to 3 and gets
    // no dot.
    return value.divisions() + value.ticks() + value.subticks() != 3 * origin;
}

} // namespace zq
