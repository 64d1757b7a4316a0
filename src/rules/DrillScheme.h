#pragma once

#include <vector>

#include "rules/GradeSystem.h"

namespace tavicard {

/// How the cards of one round are dealt. Only `cardsPerRound` matters to the engines.
struct DrillRound {
    /// Each card's Hi-Lo value is shown under it.
    bool showCount = false;
    /// Each card turns face down again after `flipBackDelay`.
    bool flipBack = false;
    /// Seconds between two cards.
    float dealInterval = 0.5f;
    /// Seconds.
    int flipBackDelay = 5;
    int cardsPerRound = 5;
};

/// Which level of a counting trainer is played, and what it pays.
struct DrillLevel {
    static constexpr int kCustom = -1;

    /// Sets both numbers and the bonuses for a level index: 0 easy to 4 legendary, or `kCustom`.
    void setLevel(int levelIndex) {
        levelNumber = levelIndex + 1;
        trainingLevel = levelIndex;
        setBonuses(GradeSystem::getBonusBase(levelIndex));
    }
    void setBonuses(int base) { gradeSystem.setBonuses(base); }

    GradeSystem gradeSystem;
    /// 1 easy to 5 legendary; 0 custom.
    int levelNumber = 1;
    /// The level index, under which medals and leaderboards are kept.
    int trainingLevel = 0;
};

/// A level with its rounds, in the order of play.
template <class Round>
struct DrillScheme : DrillLevel {
    std::vector<Round> innerGames;
};

}  // namespace tavicard
