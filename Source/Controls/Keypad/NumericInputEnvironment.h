#pragma once

#include "ZQApplication/Platform/Color.h"
#include "ZQApplication/Platform/NumberFormat.h"
#include "ZQApplication/Platform/Views/Environment.h"

#include <optional>
#include <string>

// How a container sets up the keypads and displays inside it.

namespace zq {

struct NumericInputDisplayColors {
    Color displayBackground = Color::hostNamed("NumPadPlatter");
    Color valueFieldBackground = Color::hostNamed("BackgroundContent");
    Color valueText = Color::primary();
    Color unit = Color::secondary();

    bool operator==(const NumericInputDisplayColors&) const = default;
};

struct NumericInputDisplayColorsKey {
    static NumericInputDisplayColors defaultValue() { return {}; }
};
inline constexpr NumericInputDisplayColorsKey numericInputDisplayColors;

struct NumericInputTitleKey {
    static std::string defaultValue() { return {}; }
};
inline void numericInputTitle(QWidget& widget, std::string title) {
    setEnvironment(widget, NumericInputTitleKey(), std::move(title));
}

struct NumericInputDisplayUnitsKey {
    static std::string defaultValue() { return {}; }
};
inline void numericInputDisplayUnits(QWidget& widget, std::string units) {
    setEnvironment(widget, NumericInputDisplayUnitsKey(), std::move(units));
}

struct NumericInputDecimalSeparatorKey {
    static std::string defaultValue() { return decimalSeparator(); }
};
/// The separator that keypads offer; an empty one takes the key away.
inline void numericInputDecimalSeparator(QWidget& widget, std::string separator) {
    setEnvironment(widget, NumericInputDecimalSeparatorKey(), std::move(separator));
}

/// A keypad takes its separator from its display, which by this overrides the container's.
inline void numericInputPreferredDecimalSeparator(QWidget& display, std::string separator) {
    numericInputDecimalSeparator(display, std::move(separator));
}

inline void numericInputPreferredDisplayHeight(QWidget& display, int height) {
    display.setFixedHeight(height);
}

/// The captions of a display's fields.
enum class InputFieldDisplayLabels { none, lowHigh };

struct NumericInputFieldDisplayLabelsKey {
    static InputFieldDisplayLabels defaultValue() { return InputFieldDisplayLabels::none; }
};
inline void numericInputFieldDisplayLabels(QWidget& widget, InputFieldDisplayLabels labels) {
    setEnvironment(widget, NumericInputFieldDisplayLabelsKey(), labels);
}

} // namespace zq
