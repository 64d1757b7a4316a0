#pragma once

#include <deque>

#include "stress/Playground.h"

namespace stress {

/// A random player, together with a host that answers late, twice or unasked. The same seed on the
/// same screen plays the same game.
class Monkey {
public:
    Monkey(std::uint32_t seed, engine::Size screen, Report& report);

    /// Throws a `Fault`, with what was on the screen and what was done last.
    void play(int actionCount);

private:
    /// Left to pure chance it would never see the end of a run.
    enum class Temper { Wild, Diligent };
    struct Action {
        const char* name;
        std::size_t weight;
        void (Monkey::*perform)();
    };

    Action chooseAction();
    void act();
    void noteWhereItIs();
    std::string describe() const;

    void pressButton();
    void doubleTap();
    void tapAnywhere() { game_.tap(anywhere()); }
    void drag();
    void turnWheel();
    void pressKey();
    void type();
    void waitBriefly() { game_.wait(dice_.between(0, 1.2F)); }
    void waitLong() { game_.wait(dice_.between(2, 12)); }
    void leaveIdle();
    void draw();
    void changeNetwork();
    void answerAsHost();
    void relaunch() { game_.relaunch(); }
    void goHome() { game_.goHome(); }
    void playOn();

    engine::Vec2 anywhere();
    engine::Vec2 someButton();
    std::string someText();

    Report& report_;
    Playground game_;
    Dice& dice_ = game_.dice;
    Temper temper_ = Temper::Wild;
    std::string place_;
    Counts presses_;
    std::deque<std::string> trail_;
};

}  // namespace stress
