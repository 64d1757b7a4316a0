#pragma once

#include <map>
#include <vector>

#include "engine/core/Singleton.h"
#include "rules/GradeSystem.h"
#include "state/Player.h"
#include "state/Training.h"

namespace tavicard {

/// The roster, the avatars that the user has bought and the user's best grades. Changes reach the
/// store only with `save`, which `Session::save` calls.
class PlayerManager : public engine::Singleton<PlayerManager> {
public:
    /// Replaces an unusable roster by the default one and completes a short one. Afterwards the
    /// roster always holds the user. A stored document that cannot be read whole is kept aside.
    void load();
    void loadAchievements();

    void save();
    void saveUnlockedAvatarIndices() const;
    void saveAchievements();

    /// A copy of the last player with that id, or a default `Player`.
    Player findPlayer(int playerId) const;
    /// Overwrites the entry that `findPlayer` reads, if there is one.
    void replacePlayer(int playerId, Player player);

    /// Richest first.
    std::vector<Player> sortedPlayers() const;
    /// Up to `count` players: the next richer ones, then the next poorer ones, each nearest first.
    std::vector<Player> getNearestPlayers(int playerId, int count) const;

    /// Keeps the better of the recorded grade and this one. The custom level, -1, records nothing.
    void updateAchievementIfNeeded(Training::Type type, int levelIndex, GradeSystem::Grade grade);
    /// Unfinished where nothing is recorded.
    GradeSystem::Grade getGrade(Training::Type type, int levelIndex) const;

    /// Appends the first fifteen computer players and a new user.
    void setUpDefaultPlayers();
    /// Each of these appends five more.
    void setUpMorePlayers();
    void setUpKingFamily();
    void setUpPrinceFamily();
    void setUpQueenFamily();
    void setUpSuperheroineFamily();
    void setUpMermaidFamily();
    void setUpDetectiveFamily();
    void setUpGiantRobotPilotFamily();
    void setUpArtCollectorFamily();
    void setUpTombRaiderFamily();
    void setUpOperaFamily();

    std::vector<Player> players;
    /// In order of purchase.
    std::vector<int> unlockedAvatarIndices;
    /// A trainer may have no entry.
    std::map<Training::Type, Training> achievements;

private:
    void addMissingFamilies();
    void addNewUser();
    const std::string& storedForm(std::size_t index);

    struct Written {
        Player player;
        std::string text;
    };
    /// The roster as it was last saved. A save seldom changes more than one player.
    std::vector<Written> written_;
};

}  // namespace tavicard
