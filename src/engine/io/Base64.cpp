/*
 * Converts between bytes and Base64 text by shifting bits through a small accumulator, with count
 * telling how many of its low bits are still unused.
 */
#include "engine/io/Base64.h"

namespace engine::base64 {
namespace {

constexpr std::string_view kDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        // Older bits may fall off the top; only the lowest few are read.
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kDigits[bits >> (count - 6) & 0x3F];
    }
    // "M" is 01001101: 010011 gives T, the remaining 01 is filled up to 010000 for Q, and padding
    // makes it "TQ==".
    if (count > 0) text += kDigits[bits << (6 - count) & 0x3F];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

    std::string bytes;
    std::size_t bits = 0;
    int count = 0;
    for (const char digit : text) {
        const std::size_t value = kDigits.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | value;
        for (count += 6; count >= 8; count -= 8) bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

}  // namespace engine::base64
