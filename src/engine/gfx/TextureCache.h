#pragma once

#include <map>

#include "engine/core/Singleton.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// Shares the textures of the assets.
class TextureCache : public Singleton<TextureCache> {
public:
    std::shared_ptr<Texture> sheet(const std::string& file, PixelFormat format);
    /// The whole of a PNG or JPEG; an empty frame when it cannot be read. A file outside the assets
    /// may be replaced at any time, so it is read anew for each call.
    SpriteFrame picture(const std::string& file);

    /// Drops the textures that nothing shows. They come back when they are asked for.
    void removeUnused();
    bool holds(const std::string& file) const { return textures_.contains(file); }

private:
    std::map<std::string, std::shared_ptr<Texture>> textures_;
};

}  // namespace engine
