#include "ZQApplication/Platform/NumberFormat.h"

#include "ZQApplication/Platform/Text.h"

#include <QLocale>

#include <array>
#include <charconv>

namespace zq {

namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

/// `from_chars` takes a minus but no plus.
std::string_view withoutPlus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

void addOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

std::optional<double> readDecimal(std::string_view text, bool mustReadAll) {
    const std::string plain = replacingAll(withoutPlus(trimmed(text)), decimalSeparator(), ".");
    const char* end = plain.data() + plain.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(plain.data(), end, value);
    if (error != std::errc() || !std::isfinite(value) || (mustReadAll && stop != end))
        return std::nullopt;
    return value;
}

} // namespace

std::string decimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

std::string formatInteger(Int value) {
    if (value > -1000 && value < 1000)
        return std::to_string(value);
    const QLocale locale;
    return locale.toString(static_cast<qlonglong>(value)).replace(locale.negativeSign(), "-").toStdString();
}

std::string formatDecimal(double value, int fractionDigits) {
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-∞" : "∞";

    // Round the shortest decimal that stands for the value, so that 0.15 counts as a half as the user would expect.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::fixed);
    const std::string_view shortest(buffer.data(), written.ptr);
    const auto point = std::min(shortest.find('.'), shortest.size());
    const auto kept = static_cast<std::size_t>(std::max(fractionDigits, 0));
    std::string fraction(shortest.substr(std::min(point + 1, shortest.size())));
    const std::string dropped = fraction.size() > kept ? fraction.substr(kept) : "";
    fraction.resize(kept, '0');

    std::string digits = std::string(shortest.substr(0, point)) + fraction;
    if (dropped > "5" || (dropped == "5" && (digits.back() - '0') % 2 == 1))
        addOne(digits);

    if (kept > 0)
        digits.insert(digits.size() - kept, decimalSeparator());
    // A negative value keeps its minus even where it rounds to zero; a zero, -0 too, has none.
    return value < 0 ? "-" + digits : digits;
}

std::optional<Int> parseInteger(std::string_view text) {
    text = withoutPlus(text);
    if (text.empty() || !isDigit(text.back()))
        return std::nullopt;
    Int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Int> scanInteger(std::string_view text) {
    text = withoutPlus(trimmed(text));
    Int value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? INT64_MIN : INT64_MAX;
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

std::optional<double> parseDecimal(std::string_view text) {
    return readDecimal(text, true);
}

std::optional<double> scanDecimal(std::string_view text) {
    // In the locale's notation a point is no decimal separator, so "2.5" in a comma locale reads as 2. Only text that
    // reads as no number there is tried again with a point.
    const std::string separator = decimalSeparator();
    if (separator != ".") {
        const std::string_view localized = text.substr(0, text.find('.'));
        if (const auto value = readDecimal(localized, false))
            return value;
    }
    const std::string_view plain = withoutPlus(trimmed(text));
    double value = 0;
    const std::errc error = std::from_chars(plain.data(), plain.data() + plain.size(), value).ec;
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zq
