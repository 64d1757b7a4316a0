#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// 32 random bits: the system's `arc4random`, unless another source has been set.
std::uint32_t random();

/// Makes `random` repeatable for the rest of this launch.
void seedRandom(std::uint32_t seed);
void setRandomSource(std::function<std::uint32_t()> source);

}  // namespace engine
