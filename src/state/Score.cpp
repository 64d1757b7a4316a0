/*
 * Fills a leaderboard row and derives `hash` from its score. The constructor does this itself,
 * while a default-constructed row has an empty hash until `updateHash` is called.
 */
#include "state/Score.h"

#include <utility>

#include "state/Utils.h"

namespace tavicard {

Score::Score(std::string name, std::int64_t score, std::int64_t published_at, int avatar_index,
             Player::AvatarMode avatar_mode, std::string picture_url)
    : name(std::move(name)),
      score(score),
      published_at(published_at),
      avatar_index(avatar_index),
      avatar_mode(avatar_mode),
      picture_url(std::move(picture_url)) {
    updateHash();
}

void Score::updateHash() {
    hash = Utils::encrypt(std::to_string(score));
}

std::string Score::getSignature() const {
    // A row of "Player" that is not yet published gives "Player_0", so unpublished rows of one
    // name share a signature.
    return name + "_" + std::to_string(published_at);
}

}  // namespace tavicard
