#pragma once

#include <optional>

/// The shop's reward for watching a video.
namespace tavicard::free_chips {

/// The whole seconds until it can be had again; none when it can be had now.
std::optional<int> secondsToWait();
/// Credits the chips, starts the wait and saves.
void take();

}  // namespace tavicard::free_chips
