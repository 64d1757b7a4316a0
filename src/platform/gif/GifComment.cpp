/*
 * Translates the text of a GIF comment byte by byte through a 256-entry table that is built at
 * compile time. All sub-blocks pass through one loop that carries one flag along, so a line end
 * split between two sub-blocks still counts as one. Carriage returns are settled before the lookup
 * and do not reach the result.
 */
#include "platform/gif/GifComment.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace tavicard {
namespace {

// clang-format off
constexpr std::array<std::uint8_t, 128> kUpperHalf{
    199, 252, 233, 226, 228, 224, 229, 231, 234, 235, 232, 239, 238, 236, 196, 197,
    201, 230, 198, 244, 246, 242, 251, 249, 255, 214, 220, 162, 163, 165,  32,  32,
    225, 237, 243, 250, 241, 209, 170, 186, 191,  32, 172, 189, 188, 161, 171, 187,
     42,  37,  35, 124,  43,  43,  43,  43,  43,  43,  43, 124,  43,  43,  43,  43,
     43,  43,  43,  43,  45,  43,  43,  43,  43,  43,  43,  43,  43,  61,  43,  43,
     43,  43,  43,  43,  43,  43,  43,  43,  43,  43,  43,  32,  32,  32,  32,  32,
     32, 223,  32,  32,  32,  32, 181,  32,  32,  32,  32,  32,  32,  32,  32,  32,
     32, 177,  32,  32,  32,  32, 247,  32, 176,  32, 183,  32,  32, 178,  32, 160};
// clang-format on

// Code page 437 to Latin-1, with a look-alike or a space where Latin-1 lacks the character.
constexpr auto c_437_l1 = [] {
    std::array<std::uint8_t, 256> table{};
    std::iota(table.begin(), table.end(), 0);
    table[20] = 182;  // pilcrow
    table[21] = 167;  // section sign
    std::ranges::copy(kUpperHalf, table.end() - kUpperHalf.size());
    return table;
}();

}  // namespace

std::string commentText(std::span<const std::string_view> blocks) {
    std::string text;
    bool afterReturn = false;
    for (const std::string_view block : blocks) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            const char byte = block[i];
            const bool repeatedReturn = byte == '\r' && i > 0;
            // A return is held back until the next byte: in "a\r\nb" the line feed writes itself,
            // while in "a\rb" one is added before the b.
            if (afterReturn && byte != '\n' && !repeatedReturn) text += '\n';
            afterReturn = byte == '\r';
            // Where char is signed, a byte of 128 or more would be a negative index without the
            // cast.
            if (!afterReturn) text += static_cast<char>(c_437_l1[static_cast<std::uint8_t>(byte)]);
        }
    }
    return text;
}

}  // namespace tavicard
