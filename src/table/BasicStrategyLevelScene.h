#pragma once

#include "modes/LevelChooser.h"

namespace tavicard {

/// The levels of the basic-strategy trainer.
class BasicStrategyLevelScene : public LevelChooser {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<BasicStrategyLevelScene>(); }
    static std::shared_ptr<BasicStrategyLevelScene> create() {
        return make<BasicStrategyLevelScene>();
    }
    BasicStrategyLevelScene();

    /// Writes the level's run into the session's `trainingMode`.
    static void setScheme(Level level);
};

}  // namespace tavicard
