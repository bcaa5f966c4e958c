#pragma once

#include "ZQApplication/Platform/Color.h"

#include <vector>

namespace zq::test {

/// The contrast ratio of the last colour on the ones beneath it, the first being the bottom, as text contrast is
/// measured: from 1 (none) to 21 (black on white). Translucent layers are mixed into what lies below them.
double contrast(const std::vector<Color>& layers, Appearance appearance);

} // namespace zq::test
