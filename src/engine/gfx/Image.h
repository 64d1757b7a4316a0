#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/gfx/PixelAllocator.h"

struct SDL_Surface;

namespace engine {

/// Pixels in main memory: top row first, alpha not premultiplied.
struct Image {
    using Pixels = std::vector<Color, PixelAllocator<Color>>;

    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    Pixels pixels;

    /// A whole PNG or JPEG, told by its content. Anything else, or anything too large, gives none.
    static std::optional<Image> decode(std::string_view bytes);
    /// The pixels of a sheet: a PVR v3 picture in a CCZ wrapper.
    static std::optional<Image> decodeSheet(std::string_view bytes);
    /// Takes over `surface`, which may be null.
    static std::optional<Image> fromSurface(SDL_Surface* surface);

    std::string encodePng() const;
    /// Neither side is longer than `side`; one that was is squeezed, by averaging.
    Image shrunkTo(int side) const;
    /// Neither side may be longer than before. Squeezed by averaging.
    Image squeezedTo(int columns, int rows) const;
    /// The rectangle must lie inside the picture.
    Image cropped(int left, int top, int columns, int rows) const;

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool isOpaque() const;
};

}  // namespace engine
