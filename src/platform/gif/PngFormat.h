#pragma once

#include <span>

#include "platform/gif/GifPicture.h"

namespace tavicard {

/// The smallest form in which PNG can hold a GIF's still: gray levels or a palette, or true colour
/// when no colour map holds it. A sample is what a PNG pixel of gray levels or a palette holds, so
/// a gray level or a place in the palette.
struct PngFormat {
    int bitDepth = 8;
    /// Empty for gray levels and true colour.
    std::vector<GifColor> palette;
    /// By the GIF's colour index.
    std::array<std::uint8_t, kMaxGifColors> samples{};
    /// In a palette it is the first entry, which lets the list of alphas stop there.
    std::optional<std::uint8_t> transparentSample;
    std::optional<std::uint8_t> backgroundSample;

    bool truecolor = false;
    /// True colour has an alpha channel only when some pixel is clear.
    bool alpha = false;
    std::optional<GifColor> backgroundColor;

    bool isGray() const { return palette.empty() && !truecolor; }

    static PngFormat choose(const GifPicture& picture);

    /// A gray level for clear pixels that none of the opaque ones has, on as coarse a scale as
    /// theirs where there is room.
    static GifColor spareGray(std::span<const GifColor> opaque);
};

}  // namespace tavicard
