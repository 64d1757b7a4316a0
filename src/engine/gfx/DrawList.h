#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// One rectangle of a frame, in design pixels on the screen.
struct Quad {
    std::shared_ptr<Texture> texture;  ///< None for a plain colour.
    Rect source;
    Rect target;  ///< Before it is turned about its centre.
    float rotation = 0;
    Color color;
    std::optional<Rect> clip;

    friend bool operator==(const Quad&, const Quad&) = default;
};

/// Everything that a frame shows, back to front. Equal lists give equal pictures.
using DrawList = std::vector<Quad>;

/// What a node inherits from its ancestors.
struct DrawState {
    Transform toScreen;
    std::uint8_t opacity = 255;
    std::optional<Rect> clip;
};

/// Adds the quads of one node to a list, given in that node's own coordinates.
class Canvas {
public:
    Canvas(DrawList& list, const DrawState& state) : list_(list), state_(state) {}

    void fill(const Rect& target, Color color) { add(nullptr, {}, target, color); }
    void draw(const SpriteFrame& frame, const Rect& target, Color tint = kWhite) {
        if (frame.texture) add(frame.texture, frame.area, target, tint);
    }

private:
    void add(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
             Color color);

    DrawList& list_;
    const DrawState& state_;
};

}  // namespace engine
