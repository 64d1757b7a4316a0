/*
 * Holds one frame and draws it unscaled from the content's lower-left corner. Frame names are
 * looked up in `SpriteFrameCache` and files in `TextureCache`; both ways end in the `SpriteFrame`
 * overload, which keeps the content size equal to the picture's.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/DrawList.h"
#include "engine/gfx/SpriteFrameCache.h"
#include "engine/gfx/TextureCache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::fromFile(const std::string& file) {
    auto sprite = make<Sprite>();
    return sprite->setPictureFile(file) ? sprite : nullptr;
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    // Setting the current name again skips the cache lookup and leaves the content size alone.
    if (frameName != frame_.name) setSpriteFrame(SpriteFrameCache::getInstance().frame(frameName));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.area.size);
}

bool Sprite::setPictureFile(const std::string& file) {
    SpriteFrame picture = TextureCache::getInstance().picture(file);
    if (!picture.texture) return false;
    setSpriteFrame(std::move(picture));
    return true;
}

void Sprite::draw(Canvas& canvas) {
    canvas.draw(frame_, {{}, frame_.area.size});
}

}  // namespace engine
