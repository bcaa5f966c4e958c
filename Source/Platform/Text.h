#pragma once

#include "ZQApplication/Platform/NumberFormat.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8 in `std::string` everywhere but inside widgets.

namespace zq {

/// What a value text reads while the selected objects disagree.
inline const std::string mixedSelectionPlaceholder = "*";

std::string_view trimmed(std::string_view text);
std::string replacingAll(std::string_view text, std::string_view pattern, std::string_view replacement);
/// Splits at every separator; neighbouring separators give empty components.
std::vector<std::string> split(std::string_view text, char separator);
std::string joined(const std::vector<std::string>& texts, std::string_view separator);

/// A text or an integer, which is shown in the locale's format.
struct FormatArgument {
    FormatArgument(std::string value) : text(std::move(value)) {}
    FormatArgument(const char* value) : text(value) {}
    FormatArgument(std::integral auto value) : text(formatInteger(saturate<Int>(value))) {}

    std::string text;
};

/// Fills "%@" and "%d" in order, or by position as in "%2$@", in one pass: a placeholder inside an argument stays as
/// it is. "%%" is a percent sign; spare arguments are ignored.
std::string formatted(std::string_view format, std::initializer_list<FormatArgument> arguments);

} // namespace zq
