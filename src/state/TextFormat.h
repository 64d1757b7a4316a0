#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace tavicard {

using TextArgument = std::variant<std::int64_t, std::string_view>;

/// Fills a printf-style pattern that comes from outside the program. It knows "%%", "%s" for a text
/// and "%d" for an integer, with flags, a width below 100 and a position as in "%2$d". A pattern
/// with any other conversion, with one that does not suit its argument or with too many comes back
/// as it is.
std::string formatText(std::string_view pattern, std::initializer_list<TextArgument> arguments);

}  // namespace tavicard
