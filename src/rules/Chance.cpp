/*
 * Draws random numbers below a limit and shuffles lists with them.
 */
#include "rules/Chance.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace tavicard {

int randomBelow(int limit) {
    // `limit` must be positive; 0 would divide by zero.
    return static_cast<int>(engine::random() % static_cast<std::uint32_t>(limit));
}

std::vector<int> shuffled(std::vector<int> values) {
    for (auto next = values.begin(); next != values.end(); ++next) {
        const auto picked = next + randomBelow(static_cast<int>(values.end() - next));
        // Picking 3 from 1, 2, 3 gives 3, 1, 2.
        std::rotate(next, picked, picked + 1);
    }
    return values;
}

}  // namespace tavicard
