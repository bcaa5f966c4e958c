#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace zq::test {

/// Seeded chance. It uses none of the standard distributions, so a seed means the same with every standard library.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    /// Both ends are possible.
    int between(int lowest, int highest) {
        return lowest + static_cast<int>(engine_() % static_cast<std::uint64_t>(highest - lowest + 1));
    }
    bool oneIn(int count) { return between(1, count) == 1; }

    /// `list` must not be empty.
    template <class List>
    auto& pick(List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return pick(choices);
    }
    /// One of `choices`, each as likely as its `weight` says.
    template <class List>
    const auto& weighted(const List& choices) {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        auto chosen = std::begin(choices);
        for (int left = between(1, total); left > chosen->weight; ++chosen)
            left -= chosen->weight;
        return *chosen;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace zq::test
