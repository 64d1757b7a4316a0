#pragma once

#include "widgets/Screen.h"

namespace tavicard {

/// The goodbye. Its button has the platform end the application.
class ThankYouScene : public Screen {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<ThankYouScene>(); }

    bool init() override;
};

}  // namespace tavicard
