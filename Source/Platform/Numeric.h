#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace zq {

/// The integer of identifiers, indices, menu numbers and steps.
using Int = std::int64_t;

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <Enumeration E>
constexpr Int rawValue(E value) {
    return static_cast<Int>(value);
}

/// The one conversion for numbers from the user or the host: it clamps to the range of `To` and drops any fraction.
/// NaN becomes the integer 0.
template <Arithmetic To, Arithmetic From>
constexpr To saturate(From value) {
    using Limits = std::numeric_limits<To>;
    if constexpr (std::is_floating_point_v<From>) {
        if (value != value) // NOLINT(misc-redundant-expression): std::isnan is not constexpr
            return std::is_floating_point_v<To> ? Limits::quiet_NaN() : To();
        if (value <= Limits::lowest())
            return Limits::lowest();
        if (static_cast<long double>(value) >= static_cast<long double>(Limits::max()))
            return Limits::max();
    } else if constexpr (std::is_integral_v<To>) {
        // Unary plus widens bool and the character types, which the safe comparisons refuse.
        if (std::cmp_less(+value, +Limits::lowest()))
            return Limits::lowest();
        if (std::cmp_greater(+value, +Limits::max()))
            return Limits::max();
    }
    return static_cast<To>(value);
}

constexpr Int saturatingAdd(Int a, Int b) {
    Int sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? INT64_MIN : INT64_MAX) : sum;
}

constexpr Int saturatingSubtract(Int a, Int b) {
    Int difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b > 0 ? INT64_MIN : INT64_MAX) : difference;
}

constexpr Int saturatingMultiply(Int a, Int b) {
    Int product = 0;
    return __builtin_mul_overflow(a, b, &product) ? ((a < 0) != (b < 0) ? INT64_MIN : INT64_MAX) : product;
}

/// Unlike `std::clamp` it allows crossed bounds, of which the upper wins.
template <class T>
constexpr T clamped(T value, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    return std::min(std::max(value, lower), upper);
}

/// The element at `index`, or null when there is none.
template <class List>
auto* elementAt(List& list, Int index) {
    return index >= 0 && std::cmp_less(index, list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace zq
