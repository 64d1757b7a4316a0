#pragma once

namespace tavicard {

/// What the host may tune while the game runs. Times are seconds. Never stored.
struct RemoteConfig {
    /// The least time between two interstitial advertisements.
    int interstitialInterval = 300;
    /// The least time between two offers of the main menu's rewarded video.
    int catRewardedVideoInterval = 900;
    /// The cool-down of the shop's free-chips video.
    int buyChipsRewardedVideoInterval = 28'800;
    bool flagKey4 = false;
    /// The least time between two questions whether the user likes the game.
    int askLikeInterval = 259'200;
    /// The least time since start-up before that question.
    int askLikeMinSessionTime = 1'800;
    bool flagKey7 = false;

    bool operator==(const RemoteConfig&) const = default;
};

}  // namespace tavicard
