/*
 * Converts between the host's clock and length parts, typed text and the five segments that a
 * clock control shows. The constructors for parts and for text end in the one that takes five
 * numbers, which clamps them, settles the sign and formats the texts. Only the constructor that is
 * given ready texts goes round that formatting. On the way back to the host, the segments are
 * clamped to 32 bits.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/SegmentedValue.h"

#include "ZQApplication/Platform/Bundle.h"
#include "ZQApplication/Platform/Text.h"

namespace zq {

namespace {

SegmentedValue parsed(std::string_view text) {
    const std::vector<std::string> components = split(text, ' ');
    const auto number = [&](Int index) {
        const std::string* component = elementAt(components, index);
        return component ? parseInteger(*component).value_or(0) : 0;
    };
    // Negative numbers become 0 here, so only the bars can be below zero.
    const auto count = [&](Int index) { return saturate<std::uint64_t>(number(index)); };
    // Divisions and ticks are read only when both are there. "3 2 5" gives 3 bars and 2 beats and
    // drops the 5, while "3 2 5 7" fills all four.
    const bool isDetailed = components.size() >= 4;
    return {number(0), count(1), isDetailed ? count(2) : 0, isDetailed ? count(3) : 0, 0};
}

// Serves both part types, which take the same five values in the same order. `segments` is public
// and may hold a negative beat count, and the unsigned clamp turns that into 0.
template <class Parts>
Parts partsOf(const SegmentedValue& value) {
    const auto count = [&](Int index) { return saturate<std::uint32_t>(value[index]); };
    return {saturate<std::int32_t>(value.bars()), count(1), count(2), count(3), count(4)};
}

} // namespace

std::optional<std::string> ClockStringRepresentation::operator[](Int index) const {
    // Pointers are collected so that only the requested text is copied.
    const std::array texts{&bars, &beats, &divisions, &ticks, &subticks};
    const auto* text = elementAt(texts, index);
    return text ? std::optional(**text) : std::nullopt;
}

SegmentedValue::SegmentedValue(Int bars, std::uint64_t beats, std::uint64_t divisions, std::uint64_t ticks,
                               std::uint64_t subticks, Sign sign)
    : segments{bars, saturate<Int>(beats), saturate<Int>(divisions), saturate<Int>(ticks), saturate<Int>(subticks)} {
    // Zero bars cannot carry a minus, so only then does `sign` decide. 0 bars and 2 beats keep the
    // given sign, -3 bars are negative whatever is passed, and an all-zero value is positive.
    const bool isPartOfABar = bars == 0 && (beats | divisions | ticks | subticks) != 0;
    sign_ = isPartOfABar ? sign : bars < 0 ? Sign::negative : Sign::positive;
    // The lowest `Int` has no positive counterpart, so a plain minus would overflow. The text
    // holds the magnitude, and the minus is put in front separately so that 0 bars and 2 beats can
    // show as "-0".
    const std::string barsText = formatInteger(bars < 0 ? saturatingSubtract(0, bars) : bars);
    stringRepresentation_ = {sign_ == Sign::negative ? "-" + barsText : barsText, formatInteger(segments[1]),
                             formatInteger(segments[2]), formatInteger(segments[3]), formatInteger(segments[4])};
}

SegmentedValue::SegmentedValue(WClockParts parts, Sign sign)
    : SegmentedValue(parts.bars, parts.beats, parts.divisions, parts.ticks, parts.subticks, sign) {}

SegmentedValue::SegmentedValue(WLengthParts parts, Sign sign)
    : SegmentedValue(parts.bars, parts.beats, parts.divisions, parts.ticks, parts.subticks, sign) {}

SegmentedValue::SegmentedValue(std::string_view valueString) : SegmentedValue(parsed(valueString)) {}

// Segments and sign are taken over as they are, and the given texts are not compared with them.
SegmentedValue::SegmentedValue(SegmentedValue value, ClockStringRepresentation stringRepresentation)
    : segments(value.segments), stringRepresentation_(std::move(stringRepresentation)), sign_(value.sign_) {}

Int SegmentedValue::operator[](Int index) const {
    const Int* segment = elementAt(segments, index);
    return segment ? *segment : 0;
}

WClockParts SegmentedValue::clockParts() const {
    return partsOf<WClockParts>(*this);
}

WLengthParts SegmentedValue::lengthParts() const {
    return partsOf<WLengthParts>(*this);
}

// The flipped sign counts only below one bar: 0 bars and 2 beats turn negative through it, while 3
// bars do so by becoming -3. Zero stays positive. The texts are formatted anew, so custom ones are
// not carried over.
SegmentedValue SegmentedValue::negated() const {
    return {saturatingSubtract(0, bars()),
            beats(),
            divisions(),
            ticks(),
            subticks(),
            sign_ == Sign::positive ? Sign::negative : Sign::positive};
}

std::string SegmentedValue::accessibilityDescription(Int segmentsShown) const {
    static constexpr LocalizedKey formats[] = {
        LocalizedKey{"%d Bars", "String representation of Clock with Bars"},
        LocalizedKey{"%d Bars, %d Beats", "String representation of Clock with Bars, and Beats"},
        LocalizedKey{"%d Bars, %d Beats, %d Divisions",
                     "String representation of Clock with Bars, Beats, and Divisions"},
        LocalizedKey{"%d Bars, %d Beats, %d Divisions, %d Ticks",
                     "String representation of Clock with Bars, Beats, Divisons, and Ticks"},
        LocalizedKey{"%d Bars, %d Beats, %d Divisions, %d Ticks, %d Subticks",
                     "String representation of Clock with Bars, Beats, Divisons, Ticks, and Subticks"},
    };
    // 1 to 4 pick the format with that many segments, so 2 reads bars and beats. Any other number,
    // 0 included, reads all five.
    const LocalizedKey& format = formats[segmentsShown >= 1 && segmentsShown <= 4 ? segmentsShown - 1 : 4];
    // All five values are passed each time, and a shorter format uses just the leading ones.
    return formatted(format(), {bars(), beats(), divisions(), ticks(), subticks()});
}

} // namespace zq
