#pragma once

#include <string_view>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

/// A typeface. All measures are in pixels at the given `size`, the height of the em.
class Font {
public:
    struct Piece {
        SpriteFrame frame;
        Rect target;
        /// A colour picture, which a tint would spoil; other pieces are white.
        bool keepsColours = false;
    };
    /// One line ready to draw, placed from its lower-left corner.
    struct Line {
        std::vector<Piece> pieces;
        float width = 0;
    };

    virtual ~Font() = default;

    /// The size that a label has when it asks for none.
    virtual float naturalSize() const = 0;
    virtual float lineHeight(float size) const = 0;
    virtual float advance(char32_t character, float size) const = 0;
    virtual Line typeset(std::u32string_view text, float size) const = 0;
};

}  // namespace engine
