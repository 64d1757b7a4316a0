/*
 * Holds the working copies of the user and the settings between `load` and `save`. `load` copies
 * them out of the two managers, and `save` copies them back before the managers write their
 * documents. Platform callbacks reach this object from `load` until its destruction.
 */
#include "state/Session.h"

#include <functional>

#include "bridge/PaymentManager.h"
#include "engine/io/KeyValueStore.h"
#include "state/PlayerManager.h"
#include "state/SettingsManager.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

// Serves both directions, for loading and for saving. A further settings record has to be added
// here, or its changes would stay in one of the copies.
void copySettings(const auto& from, auto& to) {
    to.settings = from.settings;
    to.basicStrategySettings = from.basicStrategySettings;
    to.runningCountSettings = from.runningCountSettings;
    to.trueCountSettings = from.trueCountSettings;
}

}  // namespace

Session::Session() : platform_(PaymentManager::getInstance()) {}

Session::~Session() {
    // Both callbacks hold `this`, so they must be gone before the object is.
    platform_.remoteConfigIntCallback = nullptr;
    platform_.saveCallback = nullptr;
}

void Session::load() {
    player = PlayerManager::getInstance().findPlayer(Player::kUserId);
    copySettings(SettingsManager::getInstance(), *this);
    mainSceneShown = false;
    platform_.remoteConfigIntCallback = std::bind_front(&Session::onRemoteConfigIntUpdated, this);
    platform_.saveCallback = [this] { save(); };
}

void Session::save() {
    // Lives to the end of the function and so spans the writes of both managers. An unnamed object
    // would end with its own statement.
    const engine::KeyValueStore::Transaction transaction;

    auto& stored = SettingsManager::getInstance();
    copySettings(*this, stored);
    stored.save();

    auto& roster = PlayerManager::getInstance();
    roster.replacePlayer(Player::kUserId, player);
    roster.save();
}

void Session::onRemoteConfigIntUpdated(int key, int value) {
    switch (key) {
        case 0: remoteConfig.interstitialInterval = value; break;
        case 1: remoteConfig.catRewardedVideoInterval = value; break;
        // Key 3 has no case and is ignored like an unknown one. For the two flags, any value but 0
        // means true.
        case 2: remoteConfig.buyChipsRewardedVideoInterval = value; break;
        case 4: remoteConfig.flagKey4 = value != 0; break;
        case 5: remoteConfig.askLikeInterval = value; break;
        case 6: remoteConfig.askLikeMinSessionTime = value; break;
        case 7: remoteConfig.flagKey7 = value != 0; break;
        default: break;
    }
}

void Session::addChips(std::int64_t amount) {
    player.balance = Utils::sumTwo64WithMinMax(player.balance, amount);
}

Score Session::userScore(std::int64_t score, double finishTime) const {
    // The 0 marks the row as not yet published. The constructor has no parameter for the finish
    // time, which is therefore set afterwards.
    Score result(player.name, score, 0, player.avatar_index, player.avatar_mode,
                 player.picture_url);
    result.finish_time = finishTime;
    return result;
}

}  // namespace tavicard
