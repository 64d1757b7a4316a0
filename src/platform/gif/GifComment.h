#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavicard {

/// Turns the sub-blocks of a comment, which are DOS text, into the Latin-1 with plain line feeds
/// that PNG asks for.
std::string commentText(std::span<const std::string_view> blocks);

}  // namespace tavicard
