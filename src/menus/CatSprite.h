#pragma once

#include "widgets/EngineNames.h"

namespace tavicard {

/// A cat in one of its poses. It notices a touch, and lets it through to what lies below.
class CatSprite : public Sprite {
public:
    /// Puts one at height `y` of a screen, somewhere along its width.
    static CatSprite* addTo(Node& screen, float y, std::function<void()> onTouch);

    explicit CatSprite(std::function<void()> onTouch);

protected:
    bool onTouchBegan(Vec2 point) override;

private:
    std::function<void()> onTouch_;
};

}  // namespace tavicard
