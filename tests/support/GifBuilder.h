#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// Colours as 0xRRGGBB. The file's colour map is filled up with black to a power of two.
using GifColors = std::vector<std::uint32_t>;

struct GifFrame {
    int width = 1;
    int height = 1;
    /// Colour indices from the top left, repeated as often as it takes to fill the frame.
    std::vector<std::uint8_t> pixels = {0};
    /// None for the file's colours.
    GifColors colors;
    std::optional<std::uint8_t> transparentIndex;
    bool interlaced = false;
    int delay = 0;
    int left = 0;
    int top = 0;
    int minimumCodeSize = 8;
    std::size_t subBlockSize = 255;
};

/// Makes the bytes of a GIF:
///
///     GifBuilder({0xFF0000, 0x0000FF}).frame({.width = 2, .pixels = {0, 1}}).bytes()
class GifBuilder {
public:
    /// Without colours the file has no colour map, and announces 256 entries.
    explicit GifBuilder(const GifColors& colors, int backgroundIndex = 0, int aspectRatio = 0);

    /// Unless set, the screen is just large enough for the frames.
    GifBuilder& screen(int width, int height);
    GifBuilder& frame(const GifFrame& frame);
    GifBuilder& extension(int label, const std::vector<std::string>& subBlocks);
    /// Bytes as they stand, to make a damaged file.
    GifBuilder& raw(const std::string& bytes);

    std::string bytes() const;

private:
    void addByte(int value) { bytes_ += static_cast<char>(value); }
    void addWords(std::initializer_list<int> values);
    void addColors(const GifColors& colors);
    void addSubBlocks(const std::vector<std::string>& subBlocks);

    std::string bytes_ = "GIF89a";
    std::optional<std::pair<int, int>> screen_;
    std::pair<int, int> framesReach_;
};

}  // namespace support
