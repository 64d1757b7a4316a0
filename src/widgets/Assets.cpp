/*
 * Registers sprite sheets with the engine's shared cache and builds picture names: one in the
 * player's language, or a numbered series for an animation.
 */
#include "widgets/Assets.h"

#include <fmt/core.h>

#include "engine/gfx/SpriteFrameCache.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {

void loadSheets(PixelFormat format, std::initializer_list<const char*> sheets) {
    for (const char* sheet : sheets)
        engine::SpriteFrameCache::getInstance().addSheet(sheet, format);
}

std::string translated(std::string_view picture) {
    return Utils::translate(picture, Session::getInstance().settings.language);
}

std::vector<std::string> numberedFrames(std::string_view stem, int count) {
    std::vector<std::string> frames;
    frames.reserve(count);
    // The numbers are not padded: the eleventh frame of "spin" is "spin10.png".
    for (int i = 0; i < count; ++i) frames.push_back(fmt::format("{}{}.png", stem, i));
    return frames;
}

}  // namespace tavicard
