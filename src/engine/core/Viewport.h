#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Singleton.h"

namespace engine {

/// How the design area lies on the screen. It keeps its aspect and covers the whole screen (the
/// no-border policy), so a screen of another shape sees only the middle of it.
class Viewport : public Singleton<Viewport> {
public:
    void setDesignSize(Size size) { design_ = size; }
    /// Only the shape matters: the same layout serves every screen of that shape.
    void setScreenSize(Size pixels) { screen_ = pixels; }

    Size designSize() const { return design_; }
    Rect visibleRect() const;

private:
    Size design_{640, 1136};
    Size screen_{640, 1136};
};

/// The size that layers and popups have, which is the design size.
inline Size windowSize() {
    return Viewport::getInstance().designSize();
}

/// The part of the design area that the player sees.
inline Rect visibleRect() {
    return Viewport::getInstance().visibleRect();
}

}  // namespace engine
