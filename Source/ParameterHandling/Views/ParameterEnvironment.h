/*
 * Defines the environment keys for the fonts, colours and text alignment of property views. Each
 * key is an empty type whose `defaultValue()` fixes both the type of the setting and its default,
 * with a constant of that type to name it in calls.
 */
#pragma once

#include "ZQApplication/Platform/Views/Environment.h"
#include "ZQApplication/Platform/Views/Theme.h"

// How a container styles the property views inside it: `setEnvironment(*pane, parameterFont, Font::callout())`.

namespace zq {

struct ParameterFontKey {
    static Font defaultValue() { return Font::body(); }
};
inline constexpr ParameterFontKey parameterFont;

struct ParameterSubLabelFontKey {
    static Font defaultValue() { return Font::footnote(); }
};
inline constexpr ParameterSubLabelFontKey parameterSubLabelFont;

struct ParameterLabelColorKey {
    static Color defaultValue() { return Color::primary(); }
};
inline constexpr ParameterLabelColorKey parameterLabelColor;

struct ParameterSubLabelColorKey {
    static Color defaultValue() { return Color::secondary(); }
};
inline constexpr ParameterSubLabelColorKey parameterSubLabelColor;

struct ParameterValueColorKey {
    static Color defaultValue() { return Color::primary(); }
};
inline constexpr ParameterValueColorKey parameterValueColor;

// `MenuLabelView` takes this colour while its parameter is disabled, unless `labelStyle()`
// supplies one.
struct ParameterValueColorInactiveKey {
    static Color defaultValue() { return Color::secondary(); }
};
inline constexpr ParameterValueColorInactiveKey parameterValueColorInactive;

/// Where the text of a menu's label sits.
struct ParameterValueAlignmentKey {
    // `MixedValueView::draw()` keeps just the horizontal part of this, so the mixed mark lines up
    // with the text it replaces.
    static Qt::Alignment defaultValue() { return Qt::AlignRight; }
};
inline constexpr ParameterValueAlignmentKey parameterTextValueAlignment;

} // namespace zq
