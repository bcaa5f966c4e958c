#pragma once

#include "ZQApplication/Host/ClockAndLengthConverter.h"
#include "ZQApplication/ParameterHandling/ProtocolsAndTypes/ParameterMapping/ClockParameterMapper.h"

#include <memory>

// Between the host's positions and lengths and the segments that the controls show. In both, `relativeChange` gets the
// distance that a step would move the current value, so that the host can move every selected object by as much.

namespace zq {

using SharedConverter = std::shared_ptr<const ClockAndLengthConverter>;

ClockParameterMappingFunctions clockMappingFunctions(Getter<WClock> get, Setter<WClock> set,
                                                     Setter<WSignedLength> relativeChange,
                                                     const SharedConverter& converter);

/// A length is shown and set as measured from the start of the song; only steps are measured from `startClock`.
ClockParameterMappingFunctions lengthMappingFunctions(Getter<WLength> get, Setter<WLength> set,
                                                      Getter<WClock> startClock, Setter<WSignedLength> relativeChange,
                                                      const SharedConverter& converter);

} // namespace zq
