/*
 * Fills the content rectangle with one colour, whose alpha is kept as node opacity so `setOpacity`
 * can change it later.
 */
#include "engine/scene/Layer.h"

#include "engine/gfx/DrawList.h"

namespace engine {

LayerColor::LayerColor(Color color, Size size) : color_{color.r, color.g, color.b} {
    setContentSize(size);
    setOpacity(color.a);
}

void LayerColor::draw(Canvas& canvas) {
    canvas.fill({{}, contentSize()}, color_);
}

}  // namespace engine
