#pragma once

#include "ZQApplication/Host/StemSeparation/SourceSeparationService.h"

namespace zq {

/// All that is fixed about a stem.
struct StemTraits {
    SourceSeparationStem stem;
    std::int32_t lightColorIndex;
    std::int32_t darkColorIndex;
    std::int32_t trackIcon;
    const char* imageName;
    const char* accessibilityIdentifier;
    const char* quickHelpID;
    const char* submixQuickHelpID;
};

/// A value that names no stem gets placeholders.
const StemTraits& traitsOf(SourceSeparationStem stem);

} // namespace zq
