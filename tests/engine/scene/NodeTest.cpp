/*
 * Checks the scene tree: transforms, the order of touches, keys and updates, and what a node still
 * hears once it is removed. Most tests add probes that write each event into a shared diary, then
 * send input or advance frames and compare the whole diary, so an extra event fails as surely as a
 * missing one. Removal takes effect at once for events, while destruction waits for the frame to
 * end.
 */
#include <gmock/gmock.h>

#include "engine/core/Slot.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down what happens to it.
class Probe : public Layer {
public:
    // Keeps a reference to the diary, which must therefore outlive the probe, as even the
    // destructor writes in it.
    Probe(Diary& diary, std::string name) : diary_(diary), name_(std::move(name)) {}
    ~Probe() override { note("destroyed"); }

    bool takesTouches = false;
    std::function<void()> whenTouched = [] {};

protected:
    void onEnter() override { note("enters"); }
    void onExit() override { note("exits"); }
    void update(float) override { note("updates"); }
    bool onTouchBegan(Vec2) override {
        // The hook runs before the note, so whatever it causes stands in the diary ahead of
        // "touched".
        whenTouched();
        note("touched");
        return takesTouches;
    }
    void onTouchEnded(Vec2) override { note("released"); }
    void onKeyReleased(KeyCode) override { note("key"); }

private:
    void note(const char* what) { diary_.push_back(name_ + " " + what); }

    Diary& diary_;
    std::string name_;
};

struct WithDiary {
    Diary diary;  // Outlives the scene, whose probes write their last words in it.
};

// The order of the bases matters: WithDiary is constructed first and destroyed last, after the
// scene and its probes.
class NodeTest : public WithDiary, public support::SceneTest {
protected:
    // Empties the diary after adding, so that tests do not see the "enters" of their own setup.
    Probe* add(Node& parent, const char* name, int z = 0) {
        Probe* probe = parent.addChild(make<Probe>(diary, name), {}, z);
        diary.clear();
        return probe;
    }
};

TEST_F(NodeTest, ChildrenFollowTheAnchorScaleAndClockwiseTurnOfTheirParent) {
    Node* parent = scene->addChild(make<Node>(), {300, 500});
    parent->setContentSize({200, 100});
    parent->setAnchor(kAnchorCentre);
    parent->setScale(2);
    parent->setRotation(90);
    Node* child = parent->addChild(make<Node>(), {200, 50});  // The middle of the right edge.
    child->setContentSize({10, 10});

    // The child sits 100 to the right of the parent's centre. Doubled and turned clockwise, that
    // becomes 200 downwards, from (300, 500) to (300, 300). Its 10 x 10 then cover x from 300 to
    // 320 and y from 280 to 300, which the three points below probe.
    const Vec2 corner = child->toScreen()({});
    EXPECT_NEAR(corner.x, 300, 0.01);
    EXPECT_NEAR(corner.y, 300, 0.01);
    EXPECT_TRUE(child->containsScreenPoint({319, 281}));
    EXPECT_FALSE(child->containsScreenPoint({321, 281}));
    EXPECT_FALSE(child->containsScreenPoint({310, 305}));

    // A scale of zero cannot be inverted, so the node contains no point, not even its own
    // position.
    parent->setScale(0);
    EXPECT_FALSE(parent->containsScreenPoint({300, 500}));
}

TEST_F(NodeTest, TouchesGoFromTheTopDownUntilOneIsTaken) {
    add(*scene, "floor");
    Probe* high = add(*scene, "high", 2);
    add(*scene, "early", 1)->takesTouches = true;
    add(*scene, "late", 1);
    add(*high, "child");
    add(*high, "behind", -1);
    add(*scene, "hidden", 3)->setVisible(false);

    // Higher z comes first, and among equals the later one. Children lie above their parent unless
    // their z is negative, hence "child", "high", "behind". "early" takes the touch, so "floor"
    // hears nothing, and the release goes to "early" alone.
    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre("child touched", "high touched", "behind touched",
                                   "late touched", "early touched", "early released"));
}

TEST_F(NodeTest, NodesRemovedDuringADispatchHearNoMoreAndLiveToTheEndOfTheFrame) {
    Probe* low = add(*scene, "low");
    Probe* top = add(*scene, "top");
    // Top removes itself while its own handler is running and still writes "touched" afterwards,
    // so it must stay alive. "low" was next in line and "new" has just arrived, yet neither is
    // offered this touch.
    top->whenTouched = [&] {
        top->removeFromParent();
        low->removeFromParent();
        scene->addChild(make<Probe>(diary, "new"), {});
    };

    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre("top exits", "low exits", "new enters", "top touched"));
    diary.clear();
    step();
    EXPECT_THAT(diary, testing::UnorderedElementsAre("top destroyed", "low destroyed"));
}

TEST_F(NodeTest, RemovalEndsActionsUpdatesListenersAndSlots) {
    Slot<void()> slot;
    int calls = 0;
    // The shared pointer keeps the probe alive after its removal. What falls silent below does so
    // because the probe left the scene, not because it was destroyed.
    const auto probe = add(*add(*scene, "parent"), "probe")->shared_from_this();
    probe->runAction(actions::call([&] { ++calls; }));
    probe->scheduleUpdate();
    probe->listen("news", [&](const Event&) { ++calls; });
    probe->bindSlot(slot, [&] { ++calls; });

    // Removing the parent must reach the child too, and the child exits first.
    probe->parent()->removeFromParent();
    dispatch("news");
    slot();
    step();
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(diary, ElementsAre("probe exits", "parent exits", "parent destroyed"));
}

TEST_F(NodeTest, ScenesChangeBetweenFramesAndTheNewOneWaitsUntilThen) {
    add(*scene, "old")->takesTouches = true;
    const auto next = make<Scene>();
    add(*next, "second")->scheduleUpdate(0);
    add(*next, "first")->scheduleUpdate(-2);

    director().replaceScene(next);
    // Although "old" would take a touch, it gets none once a replacement is waiting.
    tap({10, 10});
    EXPECT_THAT(diary, ElementsAre());
    step();
    step();
    // Nodes enter in the order they were added but update by priority, so -2 comes before 0. Two
    // steps bring one update each.
    EXPECT_THAT(diary, ElementsAre("old exits", "second enters", "first enters", "first updates",
                                   "second updates"));
}

TEST_F(NodeTest, KeysReachEveryoneUnlessOneHasTheFocus) {
    add(*scene, "screen");
    Probe* prompt = add(director().overlay(), "prompt");
    input().claimKeyboard(*prompt);
    input().keyReleased(KeyCode::Back);
    // Leaving the scene gives up the focus by itself, so the next key reaches the screen again.
    prompt->removeFromParent();
    input().keyReleased(KeyCode::Back);
    EXPECT_THAT(diary, ElementsAre("prompt key", "prompt exits", "screen key"));
}

TEST_F(NodeTest, NothingMovesInTheBackground) {
    add(*scene, "probe")->scheduleUpdate();
    // While stopped, a step updates nothing and draw() returns false. The single update in the
    // diary belongs to the step after the restart.
    director().stopAnimation();
    step();
    EXPECT_FALSE(director().draw());
    director().startAnimation();
    step();
    EXPECT_THAT(diary, ElementsAre("probe updates"));
}

}  // namespace
}  // namespace engine
