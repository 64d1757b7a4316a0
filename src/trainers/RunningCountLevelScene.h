#pragma once

#include "modes/LevelChooser.h"

namespace tavicard {

/// The levels of the running-count trainer.
class RunningCountLevelScene : public LevelChooser {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<RunningCountLevelScene>(); }
    static std::shared_ptr<RunningCountLevelScene> create() {
        return make<RunningCountLevelScene>();
    }
    RunningCountLevelScene();

    /// Writes the level's run into the session's `runningCountGameScheme`.
    static void setScheme(Level level);
};

}  // namespace tavicard
