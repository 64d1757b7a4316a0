#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A bar that fills from the left. It is cut in nine, so that its caps keep their shape at any
/// length: `capInsets` is the stretching middle, from the picture's top-left corner.
class LoadingBar : public Sprite {
public:
    LoadingBar(const std::string& frameName, const Rect& capInsets)
        : Sprite(frameName), middle_(capInsets) {}

    float percent() const { return percent_; }
    /// Anything outside 0 to 100 shows as the nearer of the two.
    void setPercent(float percent);

protected:
    void draw(Canvas& canvas) override;

private:
    Rect middle_;
    float percent_ = 0;
};

}  // namespace engine
