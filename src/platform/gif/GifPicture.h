#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavicard {

struct GifColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool isGray() const { return red == green && green == blue; }
    bool operator==(const GifColor&) const = default;
};

inline constexpr int kMaxGifColors = 256;

struct GifColorMap {
    std::array<GifColor, kMaxGifColors> colors{};
    /// Pixels may use the entries below this.
    int size = 0;
};

struct GifScreen {
    GifColorMap colorMap;
    /// -1 when the file has no colour map of its own.
    int backgroundIndex = -1;
    int aspectRatio = 0;
};

struct GifImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool interlaced = false;
    GifColorMap colorMap;
    std::optional<std::uint8_t> transparentIndex;
    /// Colour indices, with the rows in the order in which the file stores them.
    std::vector<std::uint8_t> pixels;
};

/// An extension block that is carried over into the PNG.
struct GifElement {
    enum class Type : std::uint8_t {
        PlainText = 0x01,
        GraphicControl = 0xF9,
        Comment = 0xFE,
        Application = 0xFF,
    };

    Type type;
    /// For a graphic control: disposal method, user-input flag and the delay, high byte first.
    /// For a comment: Latin-1 text. For an application: its sub-blocks joined.
    std::string data;
};

/// What an avatar keeps of a GIF: its last image and the extensions that follow the one before.
struct GifPicture {
    GifScreen screen;
    std::vector<GifElement> elementsBefore;
    GifImage image;
    std::vector<GifElement> elementsAfter;

    /// Makes the transparent pixels opaque, in the given colour.
    void MatteGIF(GifColor matte);
};

}  // namespace tavicard
