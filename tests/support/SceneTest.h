/*
 * Gives each test a director with an offscreen view and a scene already running, so that nodes can
 * be added to it and stepped frame by frame. The step of zero seconds runs a frame without letting
 * time pass.
 */
#pragma once

#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace support {

/// An empty running scene on a 640 x 1136 view, for tests of nodes.
class SceneTest : public EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    SceneTest() {
        engine::director().setView(engine::View::offscreen({640, 1136}));
        engine::director().replaceScene(scene);
        engine::director().step(0);
    }
    // Runs before the scene member is released and before the base class cleans up.
    ~SceneTest() override { engine::director().shutDown(); }

    static engine::Input& input() { return engine::director().input(); }
    static void step(double seconds = kFrame) { engine::director().step(seconds); }
    static void runFrames(int count) {
        while (count-- > 0) step();
    }
    static void tap(engine::Vec2 point) {
        // Both events arrive with no frame between them.
        input().touchBegan(point);
        input().touchEnded(point);
    }

    std::shared_ptr<engine::Scene> scene = engine::make<engine::Scene>();
};

}  // namespace support
