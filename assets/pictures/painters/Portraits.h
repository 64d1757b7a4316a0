#pragma once

#include "painters/Painter.h"

namespace pictures {

struct Face {
    constexpr Face(const char* text, bool onlyHead = false)
        : emoji(text), needsShoulders(onlyHead) {}

    const char* emoji;
    bool needsShoulders;
};

/// For an emoji that ends at the chin.
constexpr Face head(const char* emoji) {
    return {emoji, true};
}

/// An avatar, put together from emoji.
struct Portrait {
    Face face;
    Colour backdrop;
    const char* tool = nullptr;  ///< What tells the occupation, in the lower left corner.
    const char* hat = nullptr;
};

/// The chosen avatar has a gold frame and a tick.
Painter avatar(Portrait portrait, bool chosen);
Painter emptyAvatar();
/// One emoji that fills the picture.
Painter pictogram(const char* emoji);

}  // namespace pictures
