#pragma once

#include "modes/ModeScreen.h"
#include "table/BlackjackTable.h"
#include "table/ChipHouse.h"
#include "table/StrategyHelp.h"

namespace tavicard {

/// The table game: rounds for the user's chips, until they are gone or the player leaves. The table
/// places the bets itself, by the unit that the player has chosen and by the count.
class Game : public ModeScreen {
public:
    static std::shared_ptr<Scene> createScene() { return Scene::with<Game>(); }
    static std::shared_ptr<Game> create() { return make<Game>(); }
    Game();

    bool init() override;

private:
    void addLabels();
    void beginRun();
    void popBetUnit();
    void popCardCountInfo();

    void update(float /*seconds*/) override { table_->step(); }
    void onCue(Cue cue);
    void onPayout(Payout payout);
    void onSideMenuMoved() override { updateInfoButton(); }
    void onKeyReleased(KeyCode key) override;

    void updateLabels();
    void updateInfoButton();
    void showBalance(bool animate);
    void showBonus(std::string text);

    void stopPlay() override { table_->stop(); }
    void onRunEnded() override;

    ChipHouse house_;
    StrategyHelp help_{*this, popups()};
    BlackjackTable* table_ = nullptr;
    Button* infoButton_ = nullptr;
    Label* countLabel_ = nullptr;
    Label* betLabel_ = nullptr;
    Label* shoeLabel_ = nullptr;
    Label* bonusLabel_ = nullptr;
    std::int64_t shownBalance_ = 0;
};

}  // namespace tavicard
