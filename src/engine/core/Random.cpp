/*
 * Hands out 32-bit random numbers from one replaceable function held in a singleton, so destroying
 * the singletons also brings back the system source.
 */
#include "engine/core/Random.h"

#include <cstdlib>
#include <random>

#include "engine/core/Singleton.h"

namespace engine {
namespace {

struct Source : Singleton<Source> {
    std::function<std::uint32_t()> next = ::arc4random;
};

}  // namespace

std::uint32_t random() {
    return Source::getInstance().next();
}

void seedRandom(std::uint32_t seed) {
    // Mutable, since each call advances the generator inside the closure.
    setRandomSource([generator = std::mt19937(seed)]() mutable {
        return static_cast<std::uint32_t>(generator());
    });
}

void setRandomSource(std::function<std::uint32_t()> source) {
    Source::getInstance().next = std::move(source);
}

}  // namespace engine
