#pragma once

#include <functional>
#include <memory>

namespace engine {

class View;

/// What the engine tells a game about its life, and the loop that runs it.
class Application {
public:
    Application() = default;
    virtual ~Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Starts the game on the view that `openView` gives; without one, the game opens its own.
    bool launch(const std::function<std::unique_ptr<View>()>& openView = {});
    /// Runs frames in real time until the director ends or the window is closed.
    void run();

    /// Called before any view exists.
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
