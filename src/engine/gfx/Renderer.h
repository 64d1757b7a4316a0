#pragma once

#include "engine/gfx/DrawList.h"

struct SDL_Renderer;
struct SDL_Rect;

namespace engine {

/// Draws lists with SDL. The visible part of the design fills as much of the output as it can
/// without changing its shape.
class Renderer {
public:
    explicit Renderer(std::shared_ptr<SDL_Renderer> renderer);

    void draw(const DrawList& list);
    void present();
    /// What `draw` has just drawn; call it before `present`.
    Image readPixels() const;
    /// What SDL has of the picture of a quad that has been drawn; null for a plain colour.
    SDL_Texture* handleOf(const Quad& quad);

    /// The design position under a point given in fractions of the output, from its top left.
    Vec2 toDesign(Vec2 fraction) const;

private:
    void measureOutput();
    SDL_Rect toPixels(const Rect& design) const;
    void drawQuad(const Quad& quad);

    static void readNewSheets(const DrawList& list);
    const Texture::Part& partFor(const Quad& quad);
    Texture::Part upload(const Image& image, PixelFormat wanted);
    std::uint32_t storageFormat(PixelFormat wanted, bool opaque) const;

    std::shared_ptr<SDL_Renderer> renderer_;
    Size output_;
    Rect visible_;
    float zoom_ = 1;
    Vec2 margin_;
};

}  // namespace engine
