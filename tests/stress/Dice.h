/*
 * Seeded random choices: every method draws through roll(), so one seed and one order of calls
 * repeat a run exactly.
 */
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace stress {

/// Repeatable luck, apart from the game's own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : bits_(seed) {}

    std::uint32_t roll() { return bits_(); }
    // The limit must not be 0, so pick() needs at least one choice.
    std::size_t below(std::size_t limit) { return roll() % limit; }
    bool oneIn(std::size_t count) { return below(count) == 0; }
    // Both ends can come up, in steps of a thousandth of the range.
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(below(1001)) / 1000;
    }
    auto pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 bits_;
};

}  // namespace stress
