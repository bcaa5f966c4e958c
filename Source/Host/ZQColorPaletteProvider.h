#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/Numeric.h"

namespace zq {

/// The host's palette of track colours. It may be asked for an index that it does not have, such as -1.
class ZQColorPaletteProvider {
public:
    virtual ~ZQColorPaletteProvider() = default;

    virtual Color colorFor(Int index) const = 0;
    /// A colour that stands out against `colorFor(index)`.
    virtual Color selectionColorFor(Int index) const = 0;
};

} // namespace zq
