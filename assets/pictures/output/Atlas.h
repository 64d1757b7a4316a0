#pragma once

#include <vector>

#include "draw/Bitmap.h"

namespace pictures {

struct Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Atlas {
    Bitmap bitmap;
    std::vector<Frame> frames;  ///< In the order of the packed bitmaps.
};

/// Packs bitmaps into the smallest picture that rows of them allow. Equal bitmaps share a frame,
/// and every frame's edge is repeated around it so that scaling never shows a neighbour. An atlas
/// of opaque bitmaps is opaque throughout.
Atlas pack(const std::vector<Bitmap>& bitmaps);

}  // namespace pictures
