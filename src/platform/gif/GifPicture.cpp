/*
 * Gives the clear pixels one opaque colour, through the map entry or in `truecolor`, where opaque
 * black (0xFF000000) differs from clear and stays.
 */
#include "platform/gif/GifPicture.h"

#include <algorithm>

namespace tavicard {

void GifPicture::MatteGIF(GifColor matte) {
    if (image.transparentIndex) image.colorMap.colors[*image.transparentIndex] = matte;
    image.transparentIndex.reset();
    const GifArgb opaqueMatte = kGifOpaque | matte.red << 16 | matte.green << 8 | matte.blue;
    std::ranges::replace(truecolor, kGifClear, opaqueMatte);
}

}  // namespace tavicard
