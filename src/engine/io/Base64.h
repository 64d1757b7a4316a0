#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The standard alphabet, with padding (RFC 4648).
namespace engine::base64 {

std::string encode(std::string_view bytes);
/// Nothing if `text` is not Base64.
std::optional<std::string> decode(std::string_view text);

}  // namespace engine::base64
