#pragma once

#include "engine/app/Application.h"

namespace engine {
class Audio;
}

namespace tavicard {

/// Starts, pauses and resumes the game for the engine.
class AppDelegate : public engine::Application {
public:
    static constexpr const char* kViewName = "Tavicard";

    AppDelegate();
    ~AppDelegate() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    engine::Audio& audio_;
};

/// The host's first call: makes the delegate, in place of any earlier one, and keeps it for the
/// rest of the launch.
AppDelegate& initApplication();

}  // namespace tavicard
