#pragma once

#include <map>
#include <unordered_map>

#include "engine/core/Singleton.h"
#include "engine/gfx/Texture.h"

namespace engine {

/// Knows where each named frame lies. That knowledge is small and is kept for good; only textures
/// are purged, so no purge can take a frame away from a screen that still needs it.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    /// Makes the frames of `<name>.plist` known, with their pixels in `<name>.pvr.ccz`.
    void addSheet(const std::string& name, PixelFormat format = PixelFormat::RGBA8888);

    /// A name that no added sheet has is looked for in the other sheets of the assets. One that is
    /// found nowhere is reported missing and gives an empty frame.
    SpriteFrame frame(const std::string& name);

private:
    struct Place {
        std::string sheet;
        Rect area;
    };

    bool readList(const std::string& sheet);
    void addEverySheet();

    std::map<std::string, PixelFormat> sheets_;
    std::unordered_map<std::string, Place> places_;
};

}  // namespace engine
