#pragma once

#include "widgets/Screen.h"

namespace tavicard {

/// The logo, while the stored state is loaded.
class StartScene : public Screen {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<StartScene>(); }

    bool init() override;
};

}  // namespace tavicard
