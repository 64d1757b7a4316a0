#pragma once

/// The tags of the main menu's popups.
namespace tavicard::menuPopup {

inline constexpr int kQuestion = 108;  ///< Feedback, link, more apps or advertisement.
inline constexpr int kAdvertisement = 109;
inline constexpr int kProfile = 110;
inline constexpr int kSettings = 111;
inline constexpr int kRateUs = 116;
inline constexpr int kLike = 117;
inline constexpr int kBuyChips = 119;
inline constexpr int kRefill = 120;
inline constexpr int kQuit = 121;
inline constexpr int kWorldLeaderboard = 123;
inline constexpr int kReward = 125;
inline constexpr int kAskReward = 126;
inline constexpr int kAskRewardGraph = 127;
inline constexpr int kNoReward = 128;
inline constexpr int kUpgrade = 130;
inline constexpr int kLoadingAd = 133;

/// The z of the menu's spinners, which turn above its popups.
inline constexpr int kSpinnerDepth = 6;

}  // namespace tavicard::menuPopup
