#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The XXTEA block cipher (Corrected Block TEA) over little-endian words, the last of which holds
/// the plain text's length. The key is the first 16 bytes of `key`, filled up with zeros.
namespace engine::xxtea {

std::string encrypt(std::string_view plain, std::string_view key);
/// Nothing if `cipher` was not made with this key.
std::optional<std::string> decrypt(std::string_view cipher, std::string_view key);

}  // namespace engine::xxtea
