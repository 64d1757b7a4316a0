#pragma once

#include "engine/core/Viewport.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size, placed by its lower-left corner.
class Layer : public Node {
public:
    Layer() { setContentSize(windowSize()); }
};

/// A rectangle of one colour. The colour's alpha is the layer's opacity.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color, Size size = windowSize());

protected:
    void draw(Canvas& canvas) override;

private:
    Color color_;
};

}  // namespace engine
