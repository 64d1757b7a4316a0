/*
 * Draws random passwords and compares two passwords by their SHA-256 digests.
 */
#include "server/Password.h"

#include <array>
#include <random>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace server {
namespace {

constexpr std::size_t kPasswordLength = 16;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

Digest digestOf(std::string_view text) {
    Digest digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data())) {
        throw std::runtime_error("cannot hash the password");
    }
    return digest;
}

}  // namespace

std::string randomPassword() {
    std::random_device entropy;
    // Both bounds are included, so 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string password(kPasswordLength, ' ');
    for (char& character : password) character = kAlphabet[pick(entropy)];
    return password;
}

bool passwordMatches(std::string_view given, std::string_view expected) {
    // Texts of different lengths still give digests of equal size, so one comparison of fixed
    // length covers them, and `CRYPTO_memcmp` does not stop at the first byte that differs.
    return CRYPTO_memcmp(digestOf(given).data(), digestOf(expected).data(), sizeof(Digest)) == 0;
}

}  // namespace server
