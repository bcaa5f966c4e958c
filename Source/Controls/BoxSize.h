#pragma once

#include <optional>

namespace zq {

/// The standard widths of a value box's content, in pixels at the standard text size.
enum class BoxSize { narrow = 40, semiNarrow = 50, regularWithoutUnit = 60, regular = 80, wide = 116, xwide = 150 };

/// Absent unless `width` is one of the standard widths.
constexpr std::optional<BoxSize> boxSizeFromRawValue(double width) {
    using enum BoxSize;
    for (const BoxSize size : {narrow, semiNarrow, regularWithoutUnit, regular, wide, xwide}) {
        if (static_cast<int>(size) == width)
            return size;
    }
    return std::nullopt;
}

} // namespace zq
