#pragma once

#include <cstdint>
#include <vector>

#include "rules/DrillScheme.h"
#include "rules/Shoe.h"

namespace tavicard {

/// How far a run has come, whichever the drill.
struct DrillProgress {
    Shoe shoe;
    poker::Cards roundCards;
    /// The running count before and after `roundCards`.
    int previousCount = 0;
    int currentCount = 0;
    int roundIndex = 0;
    int answeredCount = 0;
    int correctCount = 0;
    /// One entry for each answer, those before a restart included.
    std::vector<bool> results;
    std::vector<int> userAnswers;

protected:
    void countAnswer(int answer, bool right) {
        userAnswers.push_back(answer);
        results.push_back(right);
        ++roundIndex;
        ++answeredCount;
        if (right) ++correctCount;
    }
};

/// The record of one run: the level and the progress through it.
template <class Round>
struct DrillGame : DrillProgress {
    int roundCount() const { return static_cast<int>(scheme.innerGames.size()); }
    /// The round at `roundIndex`, or a default one past the end.
    Round currentRound() const {
        return roundIndex < roundCount() ? scheme.innerGames[roundIndex] : Round{};
    }
    GradeSystem::Grade getGrade() const {
        return GradeSystem::getGrade(correctCount, answeredCount, roundCount());
    }
    std::int64_t getBonus() const { return scheme.gradeSystem.getBonus(getGrade()); }

    DrillScheme<Round> scheme;
};

}  // namespace tavicard
