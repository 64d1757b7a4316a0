#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/gfx/DrawList.h"

namespace engine {
namespace {

// Each slice reaches under the next, or rounding to screen pixels would open seams between them.
constexpr float kOverlap = 1;

/// The four edges of three slices that together are `length` long. Caps shrink only when there is
/// no room for them.
std::array<float, 4> sliceEdges(float firstCap, float lastCap, float length) {
    const float caps = firstCap + lastCap;
    const float squeeze = caps > length ? length / caps : 1;
    return {0, firstCap * squeeze, length - lastCap * squeeze, length};
}

}  // namespace

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.F, 100.F);
}

void LoadingBar::draw(Canvas& canvas) {
    const auto& [name, texture, area] = spriteFrame();
    const float rightCap = area.size.width - middle_.right();
    const float lowerCap = area.size.height - middle_.top();
    const auto [width, height] = contentSize();

    const auto fromX = sliceEdges(middle_.origin.x, rightCap, area.size.width);
    const auto fromY = sliceEdges(middle_.origin.y, lowerCap, area.size.height);
    const auto toX = sliceEdges(middle_.origin.x, rightCap, std::round(width * percent_ / 100));
    const auto toY = sliceEdges(middle_.origin.y, lowerCap, height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{area.origin + Vec2{fromX[column], fromY[row]},
                              {fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]}};
            const float right = std::min(toX[column + 1] + kOverlap, toX.back());
            const float depth = std::min(toY[row + 1] + kOverlap, height);
            const Rect target{{toX[column], height - depth},
                              {right - toX[column], depth - toY[row]}};
            canvas.draw({"", texture, source}, target);
        }
    }
}

}  // namespace engine
