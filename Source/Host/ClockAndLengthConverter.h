#pragma once

#include "ZQApplication/Host/ClockTypes.h"

namespace zq {

/// The host's arithmetic of bars and beats. A length is measured `at` a position, as time signatures can change.
class ClockAndLengthConverter {
public:
    virtual ~ClockAndLengthConverter() = default;

    virtual WClock clock(WClockParts parts) const = 0;
    virtual WSignedLength signedLength(WLengthParts parts, WClock at) const = 0;
    virtual WClockParts clockParts(WClock clock) const = 0;
    virtual WLengthParts lengthParts(WLength length, WClock at) const = 0;
    /// The position moved, or the length changed, by `steps` units of `segment`.
    virtual WClock clock(WClock changing, ClockAndLengthSegment segment, Int steps) const = 0;
    virtual WLength length(WClock at, WLength changing, ClockAndLengthSegment segment, Int steps) const = 0;
};

class ClockAndLengthConverterNullObject final : public ClockAndLengthConverter {
public:
    WClock clock(WClockParts) const override { return {}; }
    WSignedLength signedLength(WLengthParts, WClock) const override { return {}; }
    WClockParts clockParts(WClock) const override { return {}; }
    WLengthParts lengthParts(WLength, WClock) const override { return {}; }
    WClock clock(WClock, ClockAndLengthSegment, Int) const override { return {}; }
    WLength length(WClock, WLength, ClockAndLengthSegment, Int) const override { return {}; }
};

} // namespace zq
