#pragma once

#include "engine/core/Events.h"
#include "rules/DrillManager.h"

namespace tavicard {

/// The core of both drills. `Game` is a `DrillGame` with a `state`, which names in `kNewRound` the
/// state that follows a deal. The scene fills in the scheme and records the answers.
template <class Game>
class DrillEngine : public DrillManager {
public:
    using State = typename Game::State;

    DrillEngine() { game.state = State::Start; }

    void nextRound() override {
        game.previousCount = game.currentCount;
        if (game.answeredCount >= game.roundCount()) return changeState(State::Finished);
        dealRound();
        changeState(Game::kNewRound);
    }

    void restart() override {
        game.previousCount = game.currentCount = 0;
        game.roundIndex = game.answeredCount = game.correctCount = 0;
        shuffle();
    }

    /// Listeners have run, and may have called back, by the time this returns.
    void changeState(State state) {
        game.state = state;
        engine::dispatch(ON_STATE_CHANGED);
    }

    void shuffle() { game.shoe.shuffle(); }
    int getCard() { return game.shoe.draw(); }
    auto getInnerGame() const { return game.currentRound(); }

    const DrillProgress& progress() const override { return game; }
    const DrillLevel& level() const override { return game.scheme; }
    int roundCount() const override { return game.roundCount(); }
    bool isFinished() const override { return game.state == State::Finished; }
    GradeSystem::Grade getGrade() const override { return game.getGrade(); }
    std::int64_t getBonus() const override { return game.getBonus(); }

    Game game;

private:
    void dealRound() {
        shuffle();
        game.roundCards.clear();
        for (int left = getInnerGame().cardsPerRound; left > 0; --left) {
            const int card = getCard();
            game.roundCards.push_back(card);
            game.currentCount += poker::Poker::getCount(card);
        }
    }
};

}  // namespace tavicard
