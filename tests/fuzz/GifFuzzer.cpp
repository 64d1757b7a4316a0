// Beyond not crashing: whatever is read as a GIF must come out as a PNG of its still, pixel for
// pixel, at the size of the screen.

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/gif/DecodedPng.h"
#include "platform/gif/GifReader.h"
#include "platform/gif/Interlace.h"
#include "platform/gif/PngWriter.h"

namespace {

using support::DecodedPng;
using namespace tavicard;

std::uint32_t shownArgb(GifArgb pixel) {
    return pixel == kGifClear ? DecodedPng::kClear : pixel & ~kGifOpaque;
}

std::vector<std::uint32_t> shownPixels(const GifPicture& picture) {
    const GifImage& image = picture.image;
    std::vector<std::uint32_t> shown(image.pixels.size());
    for (int storedRow = 0; storedRow < image.height; ++storedRow) {
        const int row = image.interlaced ? inv_interlace_line(image.height, storedRow) : storedRow;
        for (int column = 0; column < image.width; ++column) {
            const std::uint8_t index = image.pixels[storedRow * image.width + column];
            const auto [red, green, blue] = image.colorMap.colors[index];
            shown[row * image.width + column] = index == image.transparentIndex
                                                    ? DecodedPng::kClear
                                                    : red << 16 | green << 8 | blue;
        }
    }
    std::ranges::transform(picture.truecolor, std::back_inserter(shown), shownArgb);
    return shown;
}

void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GifReader reader({reinterpret_cast<const char*>(data), size});
    if (reader.ReadGIF() <= 0) return 0;

    // The still has the size of the screen, and libpng takes any size but an empty one.
    const GifPicture& picture = reader.picture();
    const auto png = PngWriter(picture).writePngImage();
    require(png.has_value() == (picture.screen.width > 0 && picture.screen.height > 0));
    if (!png) return 0;

    const auto decoded = DecodedPng::from(*png);
    require(decoded && decoded->width == picture.screen.width &&
            decoded->height == picture.screen.height && decoded->pixels == shownPixels(picture));
    return 0;
}
