/*
 * Builds a view that draws into a surface in memory and needs no window.
 */
#include "engine/gfx/View.h"

#include <stdexcept>

#include <SDL.h>

namespace engine {

std::unique_ptr<View> View::offscreen(Size pixels) {
    const std::shared_ptr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.width),
                                       static_cast<int>(pixels.height), 32, SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    if (!renderer) throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    // The deleter holds a copy of surface, so the pixels outlive the renderer that draws into
    // them.
    const auto destroy = [surface](SDL_Renderer* old) { SDL_DestroyRenderer(old); };
    return std::make_unique<View>(std::shared_ptr<SDL_Renderer>(renderer, destroy), pixels);
}

}  // namespace engine
