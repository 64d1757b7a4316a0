#pragma once

#include <string_view>

#include <cairo.h>

#include "draw/Geometry.h"
#include "draw/Owned.h"

namespace pictures {

struct Emoji {
    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Box ink;  ///< The part of the surface that is not clear.
};

/// Draws an emoji at the size of the font's own bitmaps, from where it scales best.
Emoji drawEmoji(std::string_view text);

}  // namespace pictures
