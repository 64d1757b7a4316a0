/*
 * Maps class names to functions that build a screen, so that any listed one can be opened directly
 * without playing up to it. Real scenes use their own factories; popups and lone widgets go
 * through `onFelt`, which wraps them in a scene. Some entries first add sample content.
 */
#include "drive/ScreenCatalogue.h"

#include <map>

#include "drive/Samples.h"
#include "menus/LanguageScene.h"
#include "menus/MainScene.h"
#include "menus/SettingsSprite.h"
#include "menus/StartScene.h"
#include "menus/TemplateScenes.h"
#include "menus/ThankYouScene.h"
#include "platform/AdvertisementPopup.h"
#include "social/BuyChipsPopup.h"
#include "social/GameOverLayer.h"
#include "social/NewRecordLayer.h"
#include "social/ProfileSprite.h"
#include "social/WorldLeaderboardPopup.h"
#include "table/BasicStrategyLevelScene.h"
#include "table/BasicStrategyScene.h"
#include "table/FinishLayer.h"
#include "table/Game.h"
#include "trainers/RunningCountLevelScene.h"
#include "trainers/RunningCountScene.h"
#include "trainers/TrueCountLevelScene.h"
#include "trainers/TrueCountScene.h"
#include "widgets/PopupMessage.h"

namespace drive {
namespace {

using namespace tavicard;

// The score has to be supplied before `create`, so that the layer has a result to show even when
// no game was played.
template <class P>
std::shared_ptr<Scene> afterAGame() {
    supplyLastScore();
    return onFelt(P::create());
}

// Holds functions and not scenes, so nothing is built while the program starts, and each request
// gets a new screen. The keys are what callers must type, and need not be the class that is built:
// `BuyChipsSprite` makes the same popup as `BuyChipsPopup`, but with its free row switched on.
const std::map<std::string, std::function<std::shared_ptr<Scene>()>> kScreens{
    {"StartScene", StartScene::createScene},
    {"Game", Game::createScene},
    {"BasicStrategyLevelScene", BasicStrategyLevelScene::createScene},
    {"BasicStrategyScene", BasicStrategyScene::createScene},
    {"ProfileSprite", [] { return onFelt(make<ProfileSprite>()); }},
    {"BuyChipsPopup", [] { return onFelt(BuyChipsPopup::create()); }},
    {"BuyChipsSprite", [] { return onFelt(sampleShopWithFreeRow()); }},
    {"WorldLeaderboardPopup",
     [] {
         // The popup needs to be told which board it stands for, here the easy level of basic
         // strategy.
         const auto popup = WorldLeaderboardPopup::create();
         popup->setTrophy(BASIC_STRATEGY_GAME_ID, 0, Training::Level::Easy);
         return onFelt(popup);
     }},
    {"LanguageScene", LanguageScene::createScene},
    {"MainScene", [] { return MainScene::createScene(); }},
    {"AdvertisementPopup", [] { return onFelt(make<AdvertisementPopup>()); }},
    {"ThankYouScene", ThankYouScene::createScene},
    {"HelloWorld", HelloWorld::createScene},
    {"Leaderboard", Leaderboard::createScene},
    {"PopupLayer", [] { return onFelt(sampleQuestion()); }},
    {"PopupMessage", [] { return onFelt(PopupMessage::create()); }},
    {"FinishLayer", [] { return onFelt(FinishLayer::create()); }},
    {"PlayerSprite", [] { return onFelt(sampleSeat()); }},
    {"LeaderboardLayer", [] { return onFelt(sampleRecordBoard()); }},
    {"NewRecordLayer", afterAGame<NewRecordLayer>},
    {"GameOverLayer", afterAGame<GameOverLayer>},
    {"SettingsSprite", [] { return onFelt(make<SettingsSprite>()); }},
    {"RunningCountLevelScene", RunningCountLevelScene::createScene},
    {"TrueCountLevelScene", TrueCountLevelScene::createScene},
    {"RunningCountScene", RunningCountScene::createScene},
    {"TrueCountScene", TrueCountScene::createScene},
};

}  // namespace

// Names come out in alphabetical order, because the map is sorted by key, and not in the order of
// the table.
std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const auto& [name, create] : kScreens) names.push_back(name);
    return names;
}

// Null for a name that is not in the table. The match is exact, including upper and lower case.
std::shared_ptr<Scene> makeScreen(const std::string& className) {
    const auto found = kScreens.find(className);
    return found == kScreens.end() ? nullptr : found->second();
}

// Puts a widget in the middle of a new scene over the background picture. The scene is what the
// director can run, and it shares ownership of the widget with the caller.
std::shared_ptr<Scene> onFelt(const std::shared_ptr<Node>& widget) {
    const Vec2 centre = engine::windowSize().centre();
    auto scene = make<Scene>();
    // Goes in ahead of the widget, which has to lie on top of it.
    scene->addChild(make<Sprite>("background.png"), centre);
    scene->addChild(widget, centre);
    // Only popups know a scale that fits them to the window. For other widgets the cast gives null
    // and their size is left alone.
    if (auto* popup = dynamic_cast<Popup*>(widget.get())) popup->setScale(popup->fittingScale());
    return scene;
}

}  // namespace drive
