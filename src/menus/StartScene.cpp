/*
 * Prepares the game behind the logo, then polls each frame until it can move on. init loads the
 * stored state first, because the clocks, the picture cache and the first-run test work on it.
 * Without a stored language or birth year no advertisement object is made, and the first update
 * goes to the language screen. Otherwise update drives the advertisement, waits for the avatar
 * fetch, and opens the main menu once both are over.
 */
#include "menus/StartScene.h"

#include "bridge/PaymentManager.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "menus/AgeGroup.h"
#include "menus/LanguageScene.h"
#include "menus/MainScene.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/SettingsManager.h"
#include "state/Utils.h"
#include "widgets/AvatarSprite.h"

namespace tavicard {
namespace {

constexpr double kPictureCacheSeconds = 7 * 24 * 60 * 60;

// The session copies from the first two, and the texts follow its language.
void loadStoredState() {
    PlayerManager::getInstance().load();
    SettingsManager::getInstance().load();
    Session::getInstance().load();
    LanguageManager::getInstance().refresh();
}

void startClocks(Session& session) {
    const double now = engine::now();
    session.sessionStartTime = session.lastLoadingAdTime = session.lastRewardGraphTime = now;
    // A stored time is kept, so only a start that finds zero sets it and saves.
    if (session.settings.ask_like_time != 0) return;
    session.settings.ask_like_time = now;
    session.save();
}

// Must run before fetchMissingAvatar: a cleaning also removes the user's own picture, which is
// then found missing and fetched again. The directory is created last, so that it is there after a
// cleaning too.
void preparePictureCache(Session& session) {
    if (engine::secondsFrom(session.settings.clean_cache_time) > kPictureCacheSeconds) {
        engine::Files::remove(Utils::imagePath());
        session.settings.clean_cache_time = engine::now();
        session.save();
    }
    engine::Files::createDirectory(Utils::imagePath());
}

bool isFirstRun(const Settings& settings) {
    return settings.language == Settings::Language::Unset || settings.year_of_birth == 0;
}

void logEvents(const Session& session) {
    const auto track = [](const char* event, auto value) {
        PaymentManager::getInstance().trackEventWithParameter(
            event, std::to_string(static_cast<int>(value)));
    };
    track(PaymentManager::LANGUAGE_EVENT, session.settings.language);
    track(PaymentManager::VOICE_OVER_EVENT, session.settings.voice_over);
    track(PaymentManager::AVATAR_INDEX_EVENT, session.player.avatar_index);
}

}  // namespace

bool StartScene::init() {
    loadStoredState();
    setAudienceType();
    Session& session = Session::getInstance();
    session.settings.freeChipsRowHidden = true;

    loadSheets(PixelFormat::RGB565, {"start_565"});
    addSprite("logo.png", {});

    startClocks(session);
    preparePictureCache(session);
    AudioManager::playMusicIfOn();
    fetchMissingAvatar();
    if (!isFirstRun(session.settings)) advertisement_.emplace();
    scheduleUpdate();
    return true;
}

void StartScene::fetchMissingAvatar() {
    const Player& user = Session::getInstance().player;
    if (user.avatar_mode == Player::AvatarMode::Facebook &&
        !Utils::isFileExist(Utils::imagePath() + AvatarSprite::kUserPicture))
        avatarFetch_ = {user.picture_url, AvatarSprite::kUserPicture, [](bool) {}};
}

void StartScene::update(float) {
    if (!advertisement_) return goTo(LanguageScene::createScene());

    // Asked for even while the avatar is pending, so both can load at the same time.
    advertisement_->requestWhenReady();
    if (avatarFetch_.isPending()) return;
    // A fetch that outlasts the loading limit means no advertisement, since it counts as over by
    // then.
    advertisement_->showWhenLoaded();
    if (!advertisement_->isOver()) return;

    setAudienceType();
    logEvents(Session::getInstance());
    goTo(MainScene::createScene());
}

void StartScene::menuCloseCallback() {
    engine::director().end();
}

}  // namespace tavicard
