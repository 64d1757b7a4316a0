#pragma once

#include "widgets/Screen.h"

namespace tavicard {

/// A picture, a greeting and a button that ends the game: the starting point for a new screen.
class TemplateScene : public Screen {
public:
    bool init() override;
};

class HelloWorld : public TemplateScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<HelloWorld>(); }
};

class Leaderboard : public TemplateScene {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<Leaderboard>(); }
};

}  // namespace tavicard
