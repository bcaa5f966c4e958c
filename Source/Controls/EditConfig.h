#pragma once

namespace zq {

/// A selection is stepped through and cannot be typed.
enum class NumericEditType { decimal = 0, integer = 1, note = 4, selection = 7 };

/// Whether a value stands alone or is one end of a range.
enum class NumericEditBounds { single, range };

/// The family of values that an edit belongs to.
enum class NumericEditGroup { level, time, pitch, general };

enum class NumericInputValueFormatting { plain, signedValue };

/// How a keypad edits a value.
struct EditConfig {
    /// Only a decimal has a separator key.
    NumericEditType type = NumericEditType::decimal;
    NumericEditBounds boundsType = NumericEditBounds::single;
    /// The display can be dragged.
    bool scrubbing = true;
    NumericEditGroup group = NumericEditGroup::general;
    /// The row of operator keys is shown.
    bool allowsOperators = true;
    NumericInputValueFormatting valueFormatting = NumericInputValueFormatting::plain;

    bool operator==(const EditConfig&) const = default;
};

inline constexpr EditConfig defaultValueEditConfig;

} // namespace zq
