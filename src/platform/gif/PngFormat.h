#pragma once

#include "platform/gif/GifPicture.h"

namespace tavicard {

/// The smallest form in which PNG can hold a GIF image: gray levels or a palette. A sample is what
/// a PNG pixel holds, so a gray level or a place in the palette.
struct PngFormat {
    int bitDepth = 8;
    /// Empty for gray levels.
    std::vector<GifColor> palette;
    /// By the GIF's colour index.
    std::array<std::uint8_t, kMaxGifColors> samples{};
    /// In a palette it is the first entry, which lets the list of alphas stop there.
    std::optional<std::uint8_t> transparentSample;
    std::optional<std::uint8_t> backgroundSample;

    bool isGray() const { return palette.empty(); }

    static PngFormat choose(const GifScreen& screen, const GifImage& image);
};

}  // namespace tavicard
