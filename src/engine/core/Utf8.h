#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

/// Every byte that is not part of a well-formed character becomes `kReplacement`.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);

/// The longest start of `text` that fits `maxBytes` and does not end inside a character.
std::string_view truncate(std::string_view text, std::size_t maxBytes);

}  // namespace engine::utf8
