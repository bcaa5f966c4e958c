#pragma once

#include <compare>
#include <string>

namespace zq {

/// A universally unique identifier; empty unless made by `create()`.
struct Uuid {
    static Uuid create();

    std::string text;

    auto operator<=>(const Uuid&) const = default;
};

} // namespace zq
