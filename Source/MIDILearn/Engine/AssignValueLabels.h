#pragma once

#include "ZQApplication/Host/ControlSurface/ControlSurfaceTypes.h"

// Localized texts for the host's enumerations; empty for values that have no name.

namespace zq {

std::string label(AssignValueFormat format);
std::string explanation(AssignValueFormat format);
std::string label(AssignValueMode mode);

} // namespace zq
