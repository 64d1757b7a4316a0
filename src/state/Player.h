#pragma once

#include <cstdint>
#include <string>

namespace tavicard {

/// The user, or one of the computer players of the roster.
struct Player {
    /// `BuiltIn` shows picture number `avatar_index`, `Facebook` the download of `picture_url`.
    /// Stored as a number; one without a name is kept.
    enum class AvatarMode { BuiltIn, Facebook };

    static constexpr int kUserId = 101;

    Player() = default;
    Player(std::string name, std::string occupation, int player_id, int avatar_index,
           std::int64_t balance);
    /// A player without betting limits: both are 0.
    Player(std::string name, std::string occupation, int player_id, int avatar_index,
           std::int64_t balance, std::string picture_url, AvatarMode avatar_mode);
    Player(std::string name, std::string occupation, int player_id, int avatar_index,
           std::int64_t balance, bool can_translate, std::string picture_url, std::int64_t min_bet,
           std::int64_t max_bet, AvatarMode avatar_mode = AvatarMode::BuiltIn,
           std::string facebook_id = {});

    /// Orders players from poor to rich.
    static bool before(const Player& a, const Player& b) { return a.balance < b.balance; }

    bool operator==(const Player&) const = default;

    std::string name;
    std::string occupation;
    int player_id = 0;
    int avatar_index = 0;
    std::int64_t balance = 0;
    bool can_translate = false;
    std::string picture_url;
    std::int64_t min_bet = kDefaultMinBet;
    std::int64_t max_bet = kDefaultMaxBet;
    /// Empty while no account is linked.
    std::string facebook_id;
    AvatarMode avatar_mode = AvatarMode::BuiltIn;

private:
    static constexpr std::int64_t kDefaultMinBet = 50;
    static constexpr std::int64_t kDefaultMaxBet = 1'000'000;
};

}  // namespace tavicard
