#pragma once

#include <vector>

namespace tavicard {

/// A number from 0 to `limit` - 1. Like everything here, it comes from `engine::random`.
int randomBelow(int limit);

/// The values in random order, each picked in turn from those that are left.
std::vector<int> shuffled(std::vector<int> values);

}  // namespace tavicard
