/*
 * Converts between UTF-8 and code points, and cuts UTF-8 text at a byte limit. Bad input never
 * stops a conversion but turns into kReplacement. Both directions share the table of first code
 * points: decoding uses it to refuse overlong forms, encoding to choose a length.
 */
#include "engine/core/Utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool isScalar(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Only the lead byte is consumed up front. After a failure the bytes behind it are read
    // afresh, so E2 82 41 gives two replacements and then an A.
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of a lead byte count the whole character: E2 has three, so a tail of two. A
    // stray continuation byte has one, and its tail of 0 is refused.
    const auto tail = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (tail < 1 || tail > 3 || tail > text.size()) return kReplacement;
    char32_t code = lead & (0x3F >> tail);
    for (const char byte : text.substr(0, tail)) {
        if (!isContinuation(byte)) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < kFirstOfLength[tail] || !isScalar(code)) return kReplacement;
    text.remove_prefix(tail);
    return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += takeCharacter(text);
    return result;
}

std::string encode(std::u32string_view text) {
    constexpr std::array<char32_t, 4> kLeadBits{0x00, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (char32_t code : text) {
        if (!isScalar(code)) code = kReplacement;
        std::size_t tail = 3;
        while (code < kFirstOfLength[tail]) --tail;
        // U+20AC has a tail of 2 and becomes E2 82 AC.
        result += static_cast<char>(kLeadBits[tail] | code >> 6 * tail);
        while (tail-- > 0) result += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return result;
}

std::string_view truncate(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte left out, so a character that ends right at the limit is kept.
    std::size_t end = maxBytes;
    while (end > 0 && maxBytes - end < 3 && isContinuation(text[end])) --end;
    return text.substr(0, end);
}

}  // namespace engine::utf8
