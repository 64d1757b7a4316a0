#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tavicard {

/// Takes the bytes of a GIF from the front. A read past the end answers nothing and uses up the
/// rest, so that every later read fails too.
class GifStream {
public:
    explicit GifStream(std::string_view bytes) : rest_(bytes) {}

    std::optional<std::string_view> read(std::size_t count);
    std::optional<std::uint8_t> readByte();

    /// One sub-block; the empty one ends a chain.
    std::optional<std::string_view> readDataBlock();
    /// The rest of a chain of sub-blocks, without the empty one that ends it.
    std::optional<std::vector<std::string_view>> readDataBlocks();

private:
    std::string_view rest_;
};

}  // namespace tavicard
