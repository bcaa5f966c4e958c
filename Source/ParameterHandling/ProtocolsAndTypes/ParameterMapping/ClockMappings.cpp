/*
 * Builds the function bundles through which a clock mapper reads, sets and steps a host position
 * or length. The converter translates between host values and segments on each call, and no value
 * is kept in between.
 */
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ClockMappings.h"

namespace zq {

ClockParameterMappingFunctions clockMappingFunctions(Getter<WClock> get, Setter<WClock> set,
                                                     Setter<WSignedLength> relativeChange,
                                                     const SharedConverter& converter) {
    // The lambdas capture by copy, so each shares ownership of the converter although it came in
    // as a reference.
    return {
        .getValue = [=] { return SegmentedValue(converter->clockParts(get()), SegmentedValue::Sign::positive); },
        .setValue = [=](const SegmentedValue& value) { set(converter->clock(value.clockParts())); },
        .relativeChange =
            [=](const ClockParameterChangeValue& step) {
                const WClock current = get();
                // If the position is 480 and the step leads to 600, the host gets 120, not 600. A
                // step that leads nowhere passes on 0.
                relativeChange(converter->clock(current, step.segmentForIndex(), step.value) - current);
            },
    };
}

ClockParameterMappingFunctions lengthMappingFunctions(Getter<WLength> get, Setter<WLength> set,
                                                      Getter<WClock> startClock, Setter<WSignedLength> relativeChange,
                                                      const SharedConverter& converter) {
    return {
        .getValue =
            [=] {
                // Reading and setting must use the same origin, or a length that is shown and
                // entered again unchanged could come out different.
                return SegmentedValue(converter->lengthParts(get(), WClock::Clock1111), SegmentedValue::Sign::positive);
            },
        .setValue =
            [=](const SegmentedValue& value) {
                set(WLength(converter->signedLength(value.lengthParts(), WClock::Clock1111)));
            },
        .relativeChange =
            [=](const ClockParameterChangeValue& step) {
                const WClock start = startClock();
                const WLength current = get();
                relativeChange(converter->length(start, current, step.segmentForIndex(), step.value) - current);
            },
    };
}

} // namespace zq
