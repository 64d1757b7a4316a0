/*
 * Encrypts text with XXTEA and carries the bytes as Base64, using one built-in key in both
 * directions.
 */
#include "engine/io/Base64.h"
#include "engine/io/Xxtea.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr std::string_view kKey = TAVICARD_CIPHER_KEY;
static_assert(kKey.size() == 16, "TAVICARD_CIPHER_KEY must be 16 characters long");

std::string beforeFirstZero(const std::string& text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace

std::string Utils::encrypt(const std::string& text) {
    const std::string plain = beforeFirstZero(text);
    // A text that is empty or starts with a zero byte leaves nothing to encrypt.
    return plain.empty() ? text : engine::base64::encode(engine::xxtea::encrypt(plain, kKey));
}

std::string Utils::decrypt(const std::string& text) {
    const auto cipher = engine::base64::decode(text);
    // A failure in either step leaves `plain` empty, which returns the input.
    const auto plain = cipher ? engine::xxtea::decrypt(*cipher, kKey) : std::nullopt;
    return plain ? beforeFirstZero(*plain) : text;
}

}  // namespace tavicard
