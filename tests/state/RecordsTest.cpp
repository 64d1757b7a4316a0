/*
 * Checks the small records, such as players, scores and training results, which need neither a
 * store nor a session.
 */
#include <gtest/gtest.h>

#include "state/Score.h"
#include "state/Training.h"
#include "state/TrainingResult.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

TEST(Player, HasDefaultBettingLimitsExceptInTheFormWithAnAvatarMode) {
    // Without an avatar mode the limits are 50 and 1,000,000; the form that takes one leaves both
    // at 0, as the comparison below shows.
    const Player plain("Ann", "Pilot", 3, 4, 500);
    EXPECT_EQ(std::pair(plain.min_bet, plain.max_bet), std::pair(50L, 1'000'000L));
    const Player linked("Ann", "Pilot", 3, 4, 500, "url", Player::AvatarMode::Facebook);
    EXPECT_EQ(linked,
              Player("Ann", "Pilot", 3, 4, 500, false, "url", 0, 0, Player::AvatarMode::Facebook));
}

TEST(Score, KeepsTheEncipheredScoreUntilToldToUpdateIt) {
    Score score("Ann", -25, 1234, 7);
    EXPECT_EQ(score.getSignature(), "Ann_1234");
    // Changing the field leaves the hash at -25 until updateHash runs, so code that sets a score
    // must call it afterwards.
    score.score = 0;
    EXPECT_EQ(Utils::decrypt(score.hash), "-25");
    score.updateHash();
    EXPECT_EQ(Utils::decrypt(score.hash), "0");
    EXPECT_EQ(Score().hash, "");
}

TEST(Training, NamesOnlyRankedLevelsAndKnownTrainers) {
    // The array index is the level, so the first and last entries show that levels 0 and 6 have no
    // name.
    constexpr const char* kWords[]{"", "easy", "medium", "hard", "expert", "legendary", ""};
    for (int level = 0; level < std::ssize(kWords); ++level) {
        EXPECT_EQ(Training::stringFromTrainingLevel(Training::Level{level}), kWords[level]);
    }
    EXPECT_EQ(Training::stringFromTrainingType(Training::Type{3}), "");
}

TEST(TrainingResult, TakesTheCorrectAnswersFirst) {
    // Both arguments are plain numbers, so swapping them would still compile.
    const TrainingResult result(7, 10);
    EXPECT_EQ(result.correct, 7);
    EXPECT_EQ(result.total, 10);
}

}  // namespace
}  // namespace tavicard
