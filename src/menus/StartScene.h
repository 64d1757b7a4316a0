#pragma once

#include "menus/StartUpAd.h"
#include "platform/AvatarFetch.h"
#include "widgets/Screen.h"

namespace tavicard {

/// The logo. It loads the stored state and leads on to the first-run questions or the main menu.
class StartScene : public Screen {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<StartScene>(); }

    bool init() override;
    /// Ends the game.
    static void menuCloseCallback();

protected:
    void update(float seconds) override;

private:
    void fetchMissingAvatar();

    std::optional<StartUpAd> advertisement_;  ///< None on a first run.
    AvatarFetch avatarFetch_;
};

}  // namespace tavicard
