#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace server {

/// Nothing unless all of `text` is one decimal number that fits the type.
template <class Number>
std::optional<Number> numberFrom(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace server
