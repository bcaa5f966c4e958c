#pragma once

namespace zq {

/// Keeps the repeats of `key`, which is held down, from every widget until the key comes up or goes down again. A
/// control calls it when the gesture that the key holds is let go of, as by the host's selection change, so that the
/// rest of the hold changes nothing, wherever the focus is by then.
void dropRepeatsUntilReleased(int key);

} // namespace zq
