#pragma once

#include "engine/gfx/Renderer.h"

namespace engine {

/// Where frames go: a window, or a picture in memory.
class View {
public:
    /// A view without a display, on the software renderer.
    static std::unique_ptr<View> offscreen(Size pixels);

    View(std::shared_ptr<SDL_Renderer> renderer, Size shape)
        : renderer_(std::move(renderer)), shape_(shape) {}
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Renderer& renderer() { return renderer_; }
    /// The shape that screens lay themselves out for. It never changes; a window that is given
    /// another shows the same picture between bars.
    Size shape() const { return shape_; }

private:
    Renderer renderer_;
    Size shape_;
};

}  // namespace engine
