/*
 * Encrypts a text as one block of 32-bit words, with its length in the last word. Each round adds
 * to every word a mix of its neighbours, the key and the round number; `decrypt` subtracts the
 * same mixes in the opposite order, then uses the length to check and trim the result.
 */
#include "engine/io/Xxtea.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::xxtea {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9E3779B9;
constexpr std::size_t kKeyWords = 4;

// The cipher needs two words at least, and the length is one of them.
std::size_t blockWords(std::size_t plainBytes) {
    // Rounds up to whole words: 5 bytes take 2 words and the length makes 3, while an empty text
    // still takes 2.
    return std::max<std::size_t>((plainBytes + 3) / 4, 1) + 1;
}

Words toWords(std::string_view bytes, std::size_t count) {
    Words words(count);
    for (std::size_t i = 0; i < std::min(bytes.size(), 4 * count); ++i) {
        // Without the cast to `unsigned char`, a negative `char` would spread its sign into the
        // higher bytes.
        words[i / 4] |= Word{static_cast<unsigned char>(bytes[i])} << i % 4 * 8;
    }
    return words;
}

std::string toBytes(const Words& words, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / 4] >> i % 4 * 8);
    return bytes;
}

Word rounds(const Words& block) {
    // Short blocks get more rounds: 32 for 2 words, but 6 from 53 words on.
    return static_cast<Word>(6 + 52 / block.size());
}

// What a round adds to the word at `i`, made of that word's two neighbours.
Word mix(const Words& block, std::size_t i, Word round, const Words& key) {
    const Word sum = round * kDelta;
    const Word before = block[(i + block.size() - 1) % block.size()];
    const Word after = block[(i + 1) % block.size()];
    return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
           ((sum ^ after) + (key[(i ^ sum >> 2) % kKeyWords] ^ before));
}

}  // namespace

std::string encrypt(std::string_view plain, std::string_view key) {
    const Words keyWords = toWords(key, kKeyWords);
    Words block = toWords(plain, blockWords(plain.size()));
    block.back() = static_cast<Word>(plain.size());
    for (Word round = 1; round <= rounds(block); ++round) {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] += mix(block, i, round, keyWords);
    }
    return toBytes(block, 4 * block.size());
}

std::optional<std::string> decrypt(std::string_view cipher, std::string_view key) {
    if (cipher.size() % 4 != 0 || cipher.size() / 4 < blockWords(0)) return std::nullopt;
    const Words keyWords = toWords(key, kKeyWords);
    Words block = toWords(cipher, cipher.size() / 4);
    for (Word round = rounds(block); round > 0; --round) {
        // Going backwards gives `mix` the same neighbours that it saw when this word was
        // encrypted.
        for (std::size_t i = block.size(); i-- > 0;) block[i] -= mix(block, i, round, keyWords);
    }
    // A wrong key most likely leaves a length that does not fit: 5, for one, fits only 3 words.
    // Unchecked, it could send `toBytes` past the block.
    if (blockWords(block.back()) != block.size()) return std::nullopt;
    return toBytes(block, block.back());
}

}  // namespace engine::xxtea
