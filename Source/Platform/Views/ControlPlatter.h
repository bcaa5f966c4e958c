#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Views/Environment.h"

namespace zq {

/// The plate behind value boxes, scrubbers and menu buttons. A container whose rows have a colour of their own sets
/// one that stands out from them.
struct ControlPlatterKey {
    static Color defaultValue() { return Color::hostNamed("ButtonPlatter"); }
};
inline constexpr ControlPlatterKey controlPlatter;

} // namespace zq
