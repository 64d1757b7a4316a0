#pragma once

#include <array>

#include "engine/core/Events.h"

namespace tavicard {

/// Dispatches the event that ends a purchase or a request. Byte 0 of its data tells the outcome.
inline void announce(std::string_view name, bool ok) {
    engine::dispatch(name, std::array<std::uint8_t, 1>{ok});
}

inline bool succeeded(const engine::Event& event) {
    return !event.data.empty() && event.data[0] != 0;
}

}  // namespace tavicard
