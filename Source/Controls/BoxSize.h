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

inline constexpr int boxInset = 6;
inline constexpr int boxCornerRadius = 7;

/// The insets are measured from the digits, which are a little lower than the font's size.
constexpr int boxHeight(int fontPixelSize) {
    return fontPixelSize - 1 + 2 * boxInset;
}

} // namespace zq
