#pragma once

#include "ZQApplication/Platform/Views/Theme.h"

namespace zq::StSpUIElements {

inline constexpr int iconWidth = 48;
inline constexpr int iconHeight = 36;
inline constexpr int iconCornerRadius = 5;
/// Negative: the icon reaches into its row's margins.
inline constexpr int iconVerticalPadding = -4;
inline constexpr int iconTrailingPadding = 0;
inline constexpr int rowVerticalMargin = 10;
inline constexpr int sheetWidth = 460;
inline constexpr int sheetMinHeight = 540;
inline constexpr int sheetMargin = 20;
inline constexpr int textMaxWidth = 250;
inline constexpr int moreButtonFontSize = 16;
/// The sheets have a fixed width, which larger text would not fit.
inline constexpr double largestTextScale = 1.4;

inline const Color labelColor = Color::primary();
inline const Color descriptionColor = Color::tertiaryText();
inline const Font descriptionFont = Font::subheadline();

inline Color titleColor(bool isEnabled) {
    return isEnabled ? Color::primary() : Color::tertiary();
}

inline Color moreButtonColor(bool isEnabled) {
    return isEnabled ? Color::secondary() : Color::tertiary();
}

} // namespace zq::StSpUIElements
