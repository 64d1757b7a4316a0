#include "platform/gif/GifPicture.h"

namespace tavicard {

void GifPicture::MatteGIF(GifColor matte) {
    if (image.transparentIndex) image.colorMap.colors[*image.transparentIndex] = matte;
    image.transparentIndex.reset();
}

}  // namespace tavicard
