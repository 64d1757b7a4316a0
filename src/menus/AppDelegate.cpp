/*
 * Connects the engine's life cycle to the game. Launching prepares the view, the frame rate and
 * the design size, then shows the start scene. Going to the background stops animation and pauses
 * foreground effects, and coming back undoes both. A singleton owns the current delegate, whose
 * end also ends the foreground effects.
 */
#include "menus/AppDelegate.h"

#include "engine/app/Window.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "menus/MainScene.h"
#include "menus/StartScene.h"
#include "modes/WayHome.h"

namespace tavicard {
namespace {

constexpr Size kDesignSize{640, 1136};

struct DelegateOwner : engine::Singleton<DelegateOwner> {
    std::unique_ptr<AppDelegate> delegate = std::make_unique<AppDelegate>();
};

void showMainMenu(bool playRewardedVideo) {
    using enum MainScene::StartTag;
    goTo(MainScene::createScene(playRewardedVideo ? RewardedVideo : Nothing));
}

}  // namespace

AppDelegate::AppDelegate() : audio_(engine::audio()) {}

AppDelegate::~AppDelegate() {
    audio_.endForegroundEffects();
}

void AppDelegate::initGLContextAttrs() {
    engine::Window::setContextAttributes({.red = 8,
                                          .green = 8,
                                          .blue = 8,
                                          .alpha = 8,
                                          .depth = 24,
                                          .stencil = 8,
                                          .multisamples = 0});
}

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::director();
    // A view that already exists is kept, so a second launch call opens no second window.
    if (!director.view()) director.setView(engine::Window::open(kViewName));
    director.setFrameInterval(1.0 / 60);
    director.setDesignResolution(kDesignSize);
    // Set before the first scene is created, so the way back to the menu is there from the start.
    WayHome::getInstance().target = showMainMenu;
    director.replaceScene(StartScene::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::director().stopAnimation();
    audio_.pauseForegroundEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::director().startAnimation();
    audio_.resumeForegroundEffects();
}

AppDelegate& initApplication() {
    engine::log("main: initApplication");
    // The new delegate is built before the old one is destroyed, and references from an earlier
    // call end with the old one.
    return *(DelegateOwner::getInstance().delegate = std::make_unique<AppDelegate>());
}

}  // namespace tavicard
