#include "menus/StartScene.h"

#include "state/LanguageManager.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/SettingsManager.h"

namespace tavicard {

bool StartScene::init() {
    PlayerManager::getInstance().load();
    SettingsManager::getInstance().load();
    Session::getInstance().load();
    LanguageManager::getInstance().refresh();
    return true;
}

}  // namespace tavicard
