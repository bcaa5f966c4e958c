/*
 * Turns clock snapshots into five segment texts. `clockValue` is the way in: without a reference
 * for the snapshot's id it only formats, and with one it also tells the publisher and the
 * announcement service. Nothing here clears `referenceParameter`, so whoever ends a change must
 * reset it before `setReferenceParameter` can take a new one.
 */
#include "ZQApplication/ParameterHandling/ClockParameterDataTransformer.h"

#include "ZQApplication/Platform/Text.h"

namespace zq {

namespace {

/// The sign counts in the width.
std::string zeroPadded(Int value, std::size_t width, bool withSign = false) {
    std::string text = (withSign && value >= 0 ? "+" : "") + std::to_string(value);
    // Zeros go in behind the sign: at width 4, 5 with a sign becomes "+005" and -3 becomes "-003".
    // The size test also keeps the unsigned subtraction from wrapping for longer texts.
    if (text.size() < width)
        text.insert(withSign || value < 0 ? 1 : 0, width - text.size(), '0');
    return text;
}

} // namespace

std::optional<ClockParameterDataTransformer::BarsFormat>
ClockParameterDataTransformer::barsFormat(std::string_view raw) {
    for (const BarsFormat format : {BarsFormat::barsWithoutSign, BarsFormat::barsWithSign}) {
        if (rawValue(format) == raw)
            return format;
    }
    return std::nullopt;
}

void ClockParameterDataTransformer::setReferenceParameter(const ClockParameterData& data) {
    if (!referenceParameter)
        referenceParameter = data;
}

SegmentedValue ClockParameterDataTransformer::clockValue(const ClockParameterData& data) {
    if (!referenceParameter || referenceParameter->id != data.id) {
        const std::string& mark = mixedSelectionPlaceholder;
        return {data.value, data.hasMixedValue ? ClockStringRepresentation{mark, mark, mark, mark, mark}
                                               : stringRepresentation(data.value, false)};
    }

    const SegmentedValue start = referenceParameter->value;
    publisher_->changeClockParameter(data.value, data.formatterType, std::to_string(data.id));
    const SegmentedValue shown =
        data.hasMixedValue ? segmentedValueDiffer->calculateDifference(start, data.value) : data.value;
    announceChange(shown, data);
    return {data.value, stringRepresentation(shown, data.hasMixedValue)};
}

ClockStringRepresentation ClockParameterDataTransformer::stringRepresentation(const SegmentedValue& value,
                                                                              bool withSign) {
    std::string bars = zeroPadded(value.bars(), 4, withSign);
    // A negative value may have 0 bars, which gives "+000"; the replacement makes that "-000".
    // Without `withSign` there is no plus to replace.
    if (value.sign() == SegmentedValue::Sign::negative)
        bars = replacingAll(bars, "+", "-");
    return {bars, zeroPadded(value[1], 2), std::to_string(value[2]), zeroPadded(value[3], 3), std::to_string(value[4])};
}

void ClockParameterDataTransformer::announceChange(const SegmentedValue& value, const ClockParameterData& data) {
    const bool isLength = data.announcementType == ClockAnnouncementType::length;
    // Only the first four segments are announced, though five are shown.
    announcementService_->announce({ClockChangeItem{value[0], value[1], value[2], value[3], isLength}});
}

} // namespace zq
