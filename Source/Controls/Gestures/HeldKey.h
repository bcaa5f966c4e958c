#pragma once

namespace zq {

/// Keeps the repeats of `key`, which is held down, from every widget until the key comes up or goes down again. A
/// control calls it when the host's selection change ends the gesture that the key holds, so that the rest of the
/// hold changes nothing, wherever the focus is by then.
void dropRepeatsUntilReleased(int key);

} // namespace zq
