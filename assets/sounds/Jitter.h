#pragma once

#include <random>

namespace sounds {

/// Random numbers that are the same in every run and with every standard library.
class Jitter {
public:
    explicit Jitter(unsigned seed) : generator_(seed) {}

    /// A number between `-range` and `range`.
    double within(double range) { return range * (2.0 * generator_() / generator_.max() - 1); }

private:
    std::mt19937 generator_;
};

}  // namespace sounds
