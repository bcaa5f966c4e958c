#pragma once

#include <cstdint>

// Values that regions and cells both have. What each number means is up to the host, whose menus name them.

namespace zq {

/// A quantization grid; 0 is none.
using TGrooveID = std::int16_t;
/// A way of following the song's tempo; only values above 0 follow it.
using TQuentaFollow = std::int8_t;
/// A place in the host's palette.
using TSeqColorIndex = std::int32_t;

} // namespace zq
