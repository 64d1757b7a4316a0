#pragma once

#include <cstdint>

#include "engine/core/Singleton.h"
#include "rules/BasicStrategyResult.h"
#include "rules/RunningCountGame.h"
#include "rules/TrueCountGame.h"
#include "state/Player.h"
#include "state/RemoteConfig.h"
#include "state/Score.h"
#include "state/Settings.h"
#include "state/TrainerSettings.h"
#include "state/TrainingMode.h"
#include "state/TrainingResult.h"

namespace tavicard {

class PaymentManager;

/// The whole state of the running game. Screens change the members directly and call `save` after
/// a change that must last. Times are seconds of the wall clock.
class Session : public engine::Singleton<Session> {
public:
    Session();
    ~Session();

    /// Takes the user and the settings from `PlayerManager` and `SettingsManager`, which must have
    /// loaded, and starts to listen to the platform.
    void load();
    /// Stores the user, the settings, the bought avatars and the medals: all of them or none.
    void save();

    /// The keys are numbers agreed with the platform. Unknown ones are ignored.
    void onRemoteConfigIntUpdated(int key, int value);

    /// Changes the user's balance without overflow; a negative amount is a payment. Does not save.
    void addChips(std::int64_t amount);
    /// A result of the user's, not yet published.
    Score userScore(std::int64_t score, double finishTime = 0) const;

    // Stored.
    Player player;
    Settings settings;
    BasicStrategySettings basicStrategySettings;
    RunningCountSettings runningCountSettings;
    TrueCountSettings trueCountSettings;

    // The level that a chooser has set up for its trainer.
    TrainingMode trainingMode;
    RunningCountGameScheme runningCountGameScheme;
    TrueCountGameScheme trueCountGameScheme;

    // The last finished run of each trainer, for its review.
    TrainingResult trainingResult;
    BasicStrategyResult basicStrategyResult;
    RunningCountGame runningCountGame;
    TrueCountGame trueCountGame;

    /// A trainer's grade, or the table game's score at game over.
    Score lastScore;
    /// The table game's entry on the leaderboard of balances.
    Score balanceScore;
    /// How often the present table game has been continued.
    int continueCount = 0;
    int diamondCount = 0;

    // The main menu and its offers.
    RemoteConfig remoteConfig;
    bool mainSceneShown = false;
    bool justWatchedAdvert = false;
    double sessionStartTime = 0;
    /// When the rewarded video was last offered.
    double lastRewardGraphTime = 0;
    double lastLoadingAdTime = 0;
    /// The random reward on show, credited when it is taken.
    std::int64_t pendingRewardAmount = 0;

private:
    PaymentManager& platform_;
};

}  // namespace tavicard
