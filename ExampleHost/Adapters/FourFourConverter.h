#pragma once

#include "ZQApplication/Host/ClockAndLengthConverter.h"

namespace zq::example {

/// Bars of four beats, each of four divisions, throughout the song.
class FourFourConverter final : public ClockAndLengthConverter {
public:
    WClock clock(WClockParts parts) const override;
    WSignedLength signedLength(WLengthParts parts, WClock at) const override;
    WClockParts clockParts(WClock clock) const override;
    WLengthParts lengthParts(WLength length, WClock at) const override;
    WClock clock(WClock changing, ClockAndLengthSegment segment, Int steps) const override;
    WLength length(WClock at, WLength changing, ClockAndLengthSegment segment, Int steps) const override;
};

} // namespace zq::example
