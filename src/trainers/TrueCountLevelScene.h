#pragma once

#include "modes/LevelChooser.h"

namespace tavicard {

/// The levels of the true-count trainer.
class TrueCountLevelScene : public LevelChooser {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<TrueCountLevelScene>(); }
    static std::shared_ptr<TrueCountLevelScene> create() { return make<TrueCountLevelScene>(); }
    TrueCountLevelScene();

    /// Writes the level's run into the session's `trueCountGameScheme`.
    static void setScheme(Level level);
};

}  // namespace tavicard
