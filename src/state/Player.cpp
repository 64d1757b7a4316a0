/*
 * Builds players through one full constructor, to which the two shorter ones delegate, so a new
 * field needs to be initialised in one place.
 */
#include "state/Player.h"

#include <utility>

namespace tavicard {

// The result has betting limits of 50 and 1,000,000, no picture address and no linked account.
Player::Player(std::string name, std::string occupation, int player_id, int avatar_index,
               std::int64_t balance)
    : Player(std::move(name), std::move(occupation), player_id, avatar_index, balance, false, {},
             kDefaultMinBet, kDefaultMaxBet) {}

// The two zeros must be passed explicitly, because the full constructor takes the limits as
// arguments and the members' own defaults would not apply.
Player::Player(std::string name, std::string occupation, int player_id, int avatar_index,
               std::int64_t balance, std::string picture_url, AvatarMode avatar_mode)
    : Player(std::move(name), std::move(occupation), player_id, avatar_index, balance, false,
             std::move(picture_url), 0, 0, avatar_mode) {}

// In each initialiser the name in parentheses is the parameter, which hides the member of the same
// name.
Player::Player(std::string name, std::string occupation, int player_id, int avatar_index,
               std::int64_t balance, bool can_translate, std::string picture_url,
               std::int64_t min_bet, std::int64_t max_bet, AvatarMode avatar_mode,
               std::string facebook_id)
    : name(std::move(name)),
      occupation(std::move(occupation)),
      player_id(player_id),
      avatar_index(avatar_index),
      balance(balance),
      can_translate(can_translate),
      picture_url(std::move(picture_url)),
      min_bet(min_bet),
      max_bet(max_bet),
      facebook_id(std::move(facebook_id)),
      avatar_mode(avatar_mode) {}

}  // namespace tavicard
