/*
 * Hands out views into the caller's bytes and shortens `rest_` as it goes, without copying. The
 * sub-block readers build on `read`, where an empty view is a success and differs from no value;
 * `readDataBlocks` needs this to tell the end of a chain from the end of the data.
 */
#include "platform/gif/GifStream.h"

#include "engine/core/Log.h"

namespace tavicard {

std::optional<std::string_view> GifStream::read(std::size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    if (taken.size() < count) return std::nullopt;
    return taken;
}

std::optional<std::uint8_t> GifStream::readByte() {
    const auto byte = read(1);
    if (!byte) return std::nullopt;
    return static_cast<std::uint8_t>(byte->front());
}

std::optional<std::string_view> GifStream::readDataBlock() {
    const auto size = readByte();
    if (!size) {
        engine::log("gifconv: error in getting DataBlock size");
        return std::nullopt;
    }
    const auto block = read(*size);
    if (!block) engine::log("gifconv: error in reading DataBlock");
    return block;
}

std::optional<std::vector<std::string_view>> GifStream::readDataBlocks() {
    std::vector<std::string_view> blocks;
    while (const auto block = readDataBlock()) {
        // The bytes 02 41 42 00 give one block, "AB"; a lone 00 gives an empty list, not a
        // failure.
        if (block->empty()) return blocks;
        blocks.push_back(*block);
    }
    return std::nullopt;
}

}  // namespace tavicard
