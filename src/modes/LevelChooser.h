#pragma once

#include "modes/CustomLevelPopup.h"
#include "state/Training.h"
#include "widgets/PlayerTopSprite.h"
#include "widgets/Screen.h"

namespace tavicard {

/// The screen before a trainer: its six levels, and beside each ranked one the player's medal and
/// a cup that opens its leaderboard.
class LevelChooser : public Screen {
public:
    /// A ranked level's number is its level index.
    enum class Level { Easy, Medium, Hard, Expert, Legendary, Custom };
    static constexpr int kRankedLevels = 5;

    bool init() override;

protected:
    /// What a trainer brings to its chooser.
    struct Trainer {
        Training::Type type;
        /// Leaves the level's run in the session, where the trainer's scene finds it.
        std::function<void(Level)> setScheme;
        std::function<std::shared_ptr<Scene>()> createScene;
        std::function<std::shared_ptr<CustomLevelPopup>()> createCustomPopup;
    };

    explicit LevelChooser(Trainer trainer) : trainer_(std::move(trainer)) {}

    /// 0 to 4, and -1 for the custom level.
    static int indexOf(Level level) {
        return level == Level::Custom ? -1 : static_cast<int>(level);
    }

private:
    void addLevels(Widget& rows);
    void addCups(Widget& rows);
    void addMedals(Widget& rows);
    std::shared_ptr<MenuItem> makeMedal(int levelIndex) const;

    void onLevelButton(Level level);
    void start(Level level) const;
    void popCustomLevel();
    void popNotEnoughBalanceOrLevel(std::int64_t fee);
    void popWorldLeaderboard(int levelIndex);
    void popBuyChips();

    Trainer trainer_;
    PlayerTopSprite* playerTop_ = nullptr;
};

}  // namespace tavicard
