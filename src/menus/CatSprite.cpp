/*
 * Places a cat in a random column of the screen and plays one randomly chosen pose in an endless
 * loop. Column and pose are drawn once, when the cat is made, and its touch callback runs while
 * the touch goes on to others.
 */
#include "menus/CatSprite.h"

#include <array>

#include "engine/core/Random.h"
#include "widgets/Assets.h"

namespace tavicard {
namespace {

struct Pose {
    const char* frames;
    int count;
};

constexpr std::array<Pose, 4> kPoses{{{"cat0_", 5}, {"cat1_", 2}, {"cat2_", 6}, {"cat3_", 18}}};
constexpr double kSecondsPerFrame = 1;
// From the middle, in widths of the screen.
constexpr std::array kColumns{-0.3F, -0.2F, -0.1F, 0.F, 0.1F, 0.2F};

}  // namespace

CatSprite* CatSprite::addTo(Node& screen, float y, std::function<void()> onTouch) {
    const auto cat = make<CatSprite>(std::move(onTouch));
    // In a window 640 wide, -0.3 puts the cat 192 left of the middle.
    const float column = kColumns[engine::random() % kColumns.size()];
    return screen.addChild(cat, {column * engine::windowSize().width, y});
}

CatSprite::CatSprite(std::function<void()> onTouch) : onTouch_(std::move(onTouch)) {
    loadSheets(PixelFormat::RGBA4444, {"cat"});
    setSpriteFrame("cat0_0.png");
    const Pose& pose = kPoses[engine::random() % kPoses.size()];
    runAction(actions::repeatForever(
        actions::animate(numberedFrames(pose.frames, pose.count), kSecondsPerFrame)));
}

bool CatSprite::onTouchBegan(Vec2 point) {
    // The callback is called unchecked, so it must not be empty.
    if (containsScreenPoint(point)) onTouch_();
    return false;
}

}  // namespace tavicard
