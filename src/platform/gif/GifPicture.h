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
    int width = 0;
    int height = 0;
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

/// A colour with its alpha, as 0xAARRGGBB. GIF knows only opaque and clear.
using GifArgb = std::uint32_t;
inline constexpr GifArgb kGifOpaque = 0xFF000000;
inline constexpr GifArgb kGifClear = 0;

/// What an avatar keeps of a GIF: its first frame as a browser shows it, and the extensions that
/// go with it.
struct GifPicture {
    /// When the still is drawn from several images, or from one that leaves some of the screen
    /// bare, the colour map and background index are those of the still.
    GifScreen screen;
    std::vector<GifElement> elementsBefore;
    /// The still, at the size of the screen. When its colours are too many for one map, the image
    /// holds no pixels and `truecolor` holds them.
    GifImage image;
    std::vector<GifElement> elementsAfter;
    /// By pixel from the top left.
    std::vector<GifArgb> truecolor;

    /// Makes the transparent pixels opaque, in the given colour.
    void MatteGIF(GifColor matte);
};

}  // namespace tavicard
