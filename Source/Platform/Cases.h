#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <optional>
#include <vector>

namespace zq {

/// An enumeration whose raw values run from 0 without gaps. It says where they end with a function beside it:
///
///     constexpr Fruit lastCase(Fruit) { return Fruit::plum; }
template <class E>
concept CaseIterable = Enumeration<E> && requires(E value) {
    lastCase(value);
};

template <CaseIterable E>
std::vector<E> allCases() {
    std::vector<E> cases;
    for (Int raw = 0; raw <= rawValue(lastCase(E{})); ++raw)
        cases.push_back(static_cast<E>(raw));
    return cases;
}

template <CaseIterable E>
constexpr std::optional<E> caseWithRawValue(Int raw) {
    return raw >= 0 && raw <= rawValue(lastCase(E{})) ? std::optional(static_cast<E>(raw)) : std::nullopt;
}

} // namespace zq
