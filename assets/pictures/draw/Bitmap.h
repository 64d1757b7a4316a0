#pragma once

#include <cstdint>
#include <vector>

#include "draw/Geometry.h"

namespace pictures {

/// The colour is not multiplied by the alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

/// Finished pixels, top row first.
struct Bitmap {
    explicit Bitmap(Size size = {}, Pixel fill = {})
        : width(size.width), height(size.height), pixels(std::size_t(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Pixel at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    bool isOpaque() const;

    /// Gives each clear pixel the colour of a visible neighbour, so that scaling blends no black
    /// into the edges.
    void bleed();

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace pictures
