/*
 * Runs actions on a sprite in a scene and checks its properties after exact amounts of time.
 * step() advances by a number of seconds and runFrames() by whole frames, so each expected value
 * can be worked out from the durations. The tests cover easing, sequences, spawns, repeats,
 * reversal and stopping, above all the moments where one part ends inside a step.
 */
#include "engine/scene/Sprite.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using namespace actions;

class ActionTest : public support::SceneTest {
protected:
    Sprite* node = scene->addChild(make<Sprite>(), {});
};

TEST_F(ActionTest, EasesBendTheWayAndEndOnTheMark) {
    const Action move = moveBy(1, {100, 0});
    // Half of a one-second move by 100 is 50. A power of 3 gives 0.5 cubed, or 12.5, and easing
    // out by 2 takes the square root of 0.5, or 70.71. The back eases leave the range by 8.77 at
    // either end: -8.77 on the way in, 108.77 on the way out.
    const std::pair<Action, float> halfWay[] = {
        {move, 50},
        {easeIn(move, 3), 12.5F},
        {easeOut(move, 2), 70.71F},
        {easeBackIn(move), -8.77F},
        {easeBackOut(move), 108.77F},
        {easeBackOut(spawn({move, fadeOut(1)})), 108.77F},
    };
    for (const auto& [action, x] : halfWay) {
        node->setPosition({});
        node->runAction(action);
        step(0.5);
        EXPECT_NEAR(node->position().x, x, 0.01);
        // This makes 1.2 seconds in all, past the end, and the position must still be exactly 100
        // with no trace of the easing.
        step(0.7);
        EXPECT_EQ(node->position().x, 100);
        EXPECT_FALSE(node->hasActions());
    }
}

TEST_F(ActionTest, ASequenceCarriesLeftoverTimeAndSkipsNoStep) {
    int calls = 0;
    // The scaling and the delay use 0.3 of the first 0.8 seconds, which leaves 0.5 for the turn
    // and so 45 degrees. The call and the placing take no time but must still run within that one
    // step.
    node->runAction(sequence({scaleTo(0.1, 2), call([&] { ++calls; }), place({5, 5}), delay(0.2),
                              rotateBy(1, 90), call([&] { ++calls; })}));
    step(0.8);
    EXPECT_EQ(node->scale(), (Vec2{2, 2}));
    EXPECT_EQ(node->position(), (Vec2{5, 5}));
    EXPECT_NEAR(node->rotation(), 45, 0.01);
    EXPECT_EQ(calls, 1);
    step(5);
    EXPECT_EQ(node->rotation(), 90);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTest, HalfASecondIsThirtyFrames) {
    bool done = false;
    node->runAction(sequence({delay(0.5), call([&] { done = true; })}));
    // At sixty frames a second, rounding in the summed frame times must not push the end to frame
    // 31.
    runFrames(29);
    EXPECT_FALSE(done);
    runFrames(1);
    EXPECT_TRUE(done);
}

TEST_F(ActionTest, TheShortPartOfASpawnEndsOnce) {
    int calls = 0;
    node->runAction(spawn({call([&] { ++calls; }), fadeOut(0.5), moveTo(1, {10, 0})}));
    step(0.6);
    EXPECT_EQ(node->opacity(), 0);
    // The fade ended within the first step. If it were still applied in the second, it would
    // overwrite this value.
    node->setOpacity(200);
    step(0.6);
    EXPECT_EQ(node->opacity(), 200);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, MovesAddUpAndReversedOnesComeHome) {
    // One round out and back takes 1.5 seconds, or 90 frames, so the test runs twenty rounds. The
    // moves have to add their share to the position instead of setting it, or the plain move by
    // 100 would be lost.
    const Action out = sequence({easeBackOut(moveBy(0.5, {0, -18})), moveBy(0.25, {4, 0})});
    node->runAction(repeatForever(sequence({out, out.reversed()})));
    node->runAction(moveBy(1, {100, 0}));
    runFrames(90 * 20);
    EXPECT_NEAR(node->position().x, 100, 0.01);
    EXPECT_NEAR(node->position().y, 0, 0.01);
}

TEST_F(ActionTest, StoppingFromInsideDropsTheRestButNotWhatStartsAfter) {
    // The stop drops the fade that follows in this sequence and the scaling started below. The
    // placing begins after the stop and has to survive it.
    node->runAction(sequence({call([&] {
                                  node->stopAllActions();
                                  node->runAction(place({1, 1}));
                              }),
                              fadeOut(0)}));
    node->runAction(scaleTo(0, 3));
    runFrames(2);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->scale().x, 1);
    EXPECT_EQ(node->position(), (Vec2{1, 1}));
}

TEST_F(ActionTest, AnAnimationGoesRound) {
    node->runAction(repeatForever(animate({"card0.png", "card1.png", "card2.png"}, 1)));
    // Half a second in, each check falls in the middle of a picture's second, away from the
    // change. The fourth check, at 3.5 seconds, is back at the first picture.
    step(0.5);
    for (const char* frame : {"card0.png", "card1.png", "card2.png", "card0.png"}) {
        EXPECT_EQ(node->frameName(), frame);
        step(1);
    }
}

}  // namespace
}  // namespace engine
