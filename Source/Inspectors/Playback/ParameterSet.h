#pragma once

#include "ZQApplication/Platform/Numeric.h"

#include <bit>
#include <initializer_list>

namespace zq {

/// A set of parameter identifiers with raw values from 0 to 63.
template <Enumeration ID>
class ParameterSet {
public:
    using Element = ID;

    constexpr ParameterSet() = default;
    constexpr ParameterSet(std::initializer_list<ID> ids) {
        for (const ID id : ids)
            bits_ |= bit(id);
    }

    constexpr bool contains(ID id) const { return (bits_ & bit(id)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int size() const { return std::popcount(bits_); }

    constexpr ParameterSet operator|(ParameterSet other) const { return withBits(bits_ | other.bits_); }
    constexpr ParameterSet operator&(ParameterSet other) const { return withBits(bits_ & other.bits_); }
    constexpr ParameterSet without(ID id) const { return withBits(bits_ & ~bit(id)); }
    bool operator==(const ParameterSet&) const = default;

private:
    static constexpr std::uint64_t bit(ID id) {
        return rawValue(id) >= 0 && rawValue(id) < 64 ? std::uint64_t{1} << rawValue(id) : 0;
    }

    static constexpr ParameterSet withBits(std::uint64_t bits) {
        ParameterSet set;
        set.bits_ = bits;
        return set;
    }

    std::uint64_t bits_ = 0;
};

/// What a selection of several kinds offers: the `parameters` that all selected `kinds` have. Colour is among them only
/// while each object can have a colour of its own.
template <class Kinds, class IsSelected>
auto commonParameters(const Kinds& kinds, IsSelected isSelected, bool hasIndividualColors) {
    decltype(kinds.front().parameters) common;
    for (const auto& kind : kinds) {
        if (isSelected(kind))
            common = common.empty() ? kind.parameters : common & kind.parameters;
    }
    return hasIndividualColors ? common : common.without(decltype(common)::Element::color);
}

} // namespace zq
