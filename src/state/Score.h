#pragma once

#include <cstdint>
#include <string>

#include "state/Player.h"

namespace tavicard {

/// One row of a leaderboard. What gets published is the enciphered `hash`, not the plain `score`.
struct Score {
    Score() = default;
    Score(std::string name, std::int64_t score, std::int64_t published_at, int avatar_index,
          Player::AvatarMode avatar_mode = Player::AvatarMode::BuiltIn,
          std::string picture_url = {});

    /// Call after changing `score`.
    void updateHash();

    /// Names the row's downloaded picture. The name comes from the server, so the signature is not
    /// safe as a file name as it stands.
    std::string getSignature() const;

    std::string name = "Player";
    /// A grade on the trainers' boards, chips on the others.
    std::int64_t score = 0;
    /// Seconds that the run took.
    double finish_time = 0;
    /// Seconds since 1970; 0 until the server has recorded the row.
    std::int64_t published_at = 0;
    int avatar_index = 0;
    Player::AvatarMode avatar_mode = Player::AvatarMode::BuiltIn;
    std::string picture_url;
    std::string hash;
};

}  // namespace tavicard
