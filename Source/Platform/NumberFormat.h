#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <optional>
#include <string>
#include <string_view>

// Numbers as the user reads and types them. Everything follows Qt's default locale, which a host or a test can set.

namespace zq {

std::string decimalSeparator();

/// With the locale's digit grouping: "12,345".
std::string formatInteger(Int value);

/// With exactly `fractionDigits` decimals, halves rounded to even, no grouping, and a minus for every negative value,
/// one that rounds to zero included: -0.04 with one decimal is "-0.0".
std::string formatDecimal(double value, int fractionDigits);

/// The whole text as a decimal integer with an optional sign. Absent on anything else, blanks and overflow included.
std::optional<Int> parseInteger(std::string_view text);

/// The integer that the text starts with, after any blanks; one that is too large saturates.
std::optional<Int> scanInteger(std::string_view text);

/// The whole text, blanks around it aside, as a finite number with the locale's separator or a point.
std::optional<double> parseDecimal(std::string_view text);

/// The number that the text starts with, after any blanks; whatever follows it is ignored: "12.5 dB" is 12.5. It is
/// read in the locale's notation first and, only where that reads no number, with a point.
std::optional<double> scanDecimal(std::string_view text);

} // namespace zq
