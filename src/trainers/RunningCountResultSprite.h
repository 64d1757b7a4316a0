#pragma once

#include "modes/ReviewRow.h"
#include "rules/Poker.h"

namespace tavicard {

/// A round in the review: its cards, and by how much the player changed the count.
class RunningCountResultSprite : public ReviewRow {
public:
    void setQuestions(const poker::Cards& cards);
    void setUserCount(int change);
};

}  // namespace tavicard
