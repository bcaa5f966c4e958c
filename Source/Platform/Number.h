#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <compare>
#include <functional>
#include <optional>
#include <variant>

namespace zq {

/// A boxed integer or floating-point number. Equal values compare and hash alike whatever their kind; NaN equals
/// itself and sorts last, so that numbers can be keys.
class Number {
public:
    constexpr Number() = default;
    template <Arithmetic T>
    constexpr Number(T value) {
        if constexpr (std::is_floating_point_v<T>)
            value_ = static_cast<double>(value);
        else
            value_ = saturate<Int>(value);
    }

    /// Clamped to the range of `T` and, for an integer, truncated toward zero.
    template <Arithmetic T>
    constexpr T as() const {
        return isInteger() ? saturate<T>(std::get<Int>(value_)) : saturate<T>(std::get<double>(value_));
    }

    /// Absent unless `T` holds the value without loss.
    template <Arithmetic T>
    std::optional<T> exactly() const {
        const T converted = as<T>();
        return Number(converted) == *this ? std::optional(converted) : std::nullopt;
    }

    Int intValue() const { return as<Int>(); }
    double doubleValue() const { return isInteger() ? as<double>() : std::get<double>(value_); }
    /// Whether it was boxed from an integer type.
    constexpr bool isInteger() const { return std::holds_alternative<Int>(value_); }
    bool isFinite() const { return std::isfinite(doubleValue()); }

    std::weak_ordering operator<=>(const Number& other) const;
    bool operator==(const Number& other) const { return (*this <=> other) == 0; }

private:
    std::variant<Int, double> value_;
};

} // namespace zq

template <>
struct std::hash<zq::Number> {
    std::size_t operator()(const zq::Number& number) const;
};
