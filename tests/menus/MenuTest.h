#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "menus/MainScene.h"
#include "modes/WayHome.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "support/FakePlatform.h"
#include "support/GameTest.h"

namespace tavicard {

/// Plays the menus on a fake platform.
class MenuTest : public support::GameTest {
protected:
    using Requests = std::vector<std::string>;

    /// Stops at the logo, before its first frame.
    void launchToLogo(const std::function<void()>& prepare = {},
                      Size screen = support::kUsualScreen) {
        launchAsRegular(prepare, screen);
        support::FakePlatform::install();
    }

    /// Builds a new menu as the end of a mode does, and lets its prompt pop in.
    void comeHome(bool playRewardedVideo = false) {
        returnToMainMenu(playRewardedVideo);
        settle();
    }

    /// The first menu of a launch, with a rewarded video loaded.
    void launchWithVideo(const std::function<void()>& prepare = {},
                         Size screen = support::kUsualScreen) {
        launchToLogo(prepare, screen);
        platform().loaded = {BannerType::MenuRewardedVideo};
        comeHome();
        driver().takeSounds();
    }

    /// Whether the text of that key is on the screen.
    bool says(std::string_view key) const { return showsText(LanguageManager::getString(key)); }

    static support::FakePlatform& platform() { return support::FakePlatform::getInstance(); }
    static Requests requests() { return platform().takeRequests(); }
    static Session& session() { return Session::getInstance(); }
    static Settings& settings() { return session().settings; }
    static void skipTime(double seconds) { engine::Clock::getInstance().advance(seconds); }
    static MainScene& menu() {
        return dynamic_cast<MainScene&>(*engine::director().runningScene()->layer());
    }
};

}  // namespace tavicard
