/*
 * Tells whether a bitmap has any transparency and gives colour to its clear pixels, reading only
 * the direct neighbours of each.
 */
#include "draw/Bitmap.h"

#include <algorithm>

namespace pictures {
namespace {

// The search is cut off at the borders. Ties keep the first pixel in reading order, and with no
// visible pixel around the result is clear black.
Pixel mostOpaqueAround(const Bitmap& bitmap, int x, int y) {
    Pixel best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1);
             ++column) {
            if (bitmap.at(column, row).alpha > best.alpha) best = bitmap.at(column, row);
        }
    }
    return best;
}

}  // namespace

// A bitmap without pixels counts as opaque.
bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.alpha == 255; });
}

void Bitmap::bleed() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y).alpha > 0) continue;
            at(x, y) = mostOpaqueAround(*this, x, y);
            // Copying brought the neighbour's alpha along. Clearing it keeps the pixel invisible
            // and stops the colour from spreading further, since later pixels look only for
            // visible neighbours.
            at(x, y).alpha = 0;
        }
    }
}

}  // namespace pictures
