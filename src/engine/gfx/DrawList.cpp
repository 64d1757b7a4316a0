/*
 * Maps a node's rectangles to screen quads and drops those that would not show.
 */
#include "engine/gfx/DrawList.h"

#include "engine/core/Viewport.h"

namespace engine {

void Canvas::add(const std::shared_ptr<Texture>& texture, const Rect& source, const Rect& target,
                 Color color) {
    const Transform& toScreen = state_.toScreen;
    const Vec2 scale = toScreen.scale();
    const Size size{target.size.width * scale.x, target.size.height * scale.y};
    // Truncates: alpha 128 under opacity 128 gives 64, while opacity 255 changes nothing.
    color.a = static_cast<std::uint8_t>(color.a * state_.opacity / 255);

    // Tests the bounds after turning, since a turned corner can reach into view where the upright
    // rectangle does not.
    const bool shows = color.a > 0 && size.width > 0 && size.height > 0 &&
                       toScreen.bounds(target).intersects(state_.clip.value_or(visibleRect()));
    if (!shows) return;
    const Rect upright{toScreen(target.centre()) - size.centre(), size};
    list_.push_back({texture, source, upright, toScreen.rotation(), color, state_.clip});
}

}  // namespace engine
