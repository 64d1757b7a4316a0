/*
 * Plays rounds on the state machine with a simulated clock and a real chip house, and checks
 * results, payouts, timing and permitted actions. Table ties them together: it advances the clock,
 * answers when the machine waits for an action, and logs what the machine reports back through the
 * observer calls. Stacked shoes give exact expectations for single rounds. A long random run then
 * compares wallet and count with a separate, simpler calculation.
 */
#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "rules/Chance.h"
#include "support/Cards.h"
#include "support/EngineTest.h"
#include "table/ChipHouse.h"
#include "table/RoundMachine.h"

namespace tavicard {
namespace {

using poker::Strategy;
using support::cards;

// A binary fraction, so that sums of it are exact, and so short that the frames lost between steps
// do not show in tenths of a second.
constexpr double kTick = 1.0 / 1024;
// The order matters twice: playRound finds an action by the position of its letter in \"shdrp\",
// and the long run draws from the first four to leave Split out.
constexpr Strategy kActions[] = {Strategy::Stand, Strategy::Hit, Strategy::Double,
                                 Strategy::Surrender, Strategy::Split};

// Eights fill the shoe up to 312 cards, so whatever is drawn past the listed cards is known as
// well.
Shoe stacked(std::string_view top) {
    poker::Cards all = cards(top);
    all.resize(312, cards("8").front());
    return Shoe(all);
}

/// A table that bets a hundredth of its chips, with a log of banners and payouts.
struct Table : RoundObserver {
    // With unit 100, the default 10'000 chips make a bet of 100, which the gains in the cases rely
    // on.
    explicit Table(Shoe shoe, std::int64_t chips = 10'000)
        : wallet(chips), house(wallet, std::move(shoe)) {
        house.setBetUnit(100);
        machine.start();
    }

    void onCue(Cue cue) override { cues.push_back(cue); }
    void onResult(BlackjackHandResult result) override {
        constexpr const char* kNames[] = {"",     "blackjack", "win",         "push",
                                          "lose", "bust",      "banker-bust", "surrender"};
        // The names are indexed by the enum's value, so their order must follow its declaration.
        // Hands are logged counting from one.
        note(fmt::format("{}:{}", round.displayHand() + 1, kNames[static_cast<int>(result)]));
    }
    void onPayout(Payout payout) override {
        constexpr const char* kNames[] = {"-", "x1", "x2", "x1.5"};
        note(kNames[static_cast<int>(payout)]);
    }
    void note(const std::string& what) { log += fmt::format("{}@{:.1f} ", what, now - turnedUp); }

    /// Runs until the machine is in one of these states, which must come within a minute.
    void runTo(std::initializer_list<RoundState> states, double tick = kTick) {
        // The state is tested before the clock moves, so nothing happens if the machine is already
        // there. Callers rely on this when a state must not be skipped.
        for (const double end = now + 60; std::ranges::count(states, round.state) == 0;) {
            if (now > end) throw std::runtime_error("stalled");
            machine.update(now += tick);
        }
    }

    /// Answers at once with each letter: stand, hit, double, surrender (r) or split (p).
    void playRound(std::string_view answers) {
        runTo({RoundState::Wait});
        // The cards are turned up half a second after Wait begins. Log times count from here, so
        // the length of the shuffle and the deal doesn't enter them.
        turnedUp = now + 0.5;
        for (const char letter : answers) {
            runTo({RoundState::WaitAction});
            ASSERT_TRUE(machine.act(kActions[std::string_view("shdrp").find(letter)], now));
        }
        // A round may end the game instead of leading to the next one, so either state counts as
        // its end.
        runTo({RoundState::Start, RoundState::GameOver});
    }

    // Declaration order is construction order: the house refers to the wallet, and the machine is
    // built from the house, so both must come first.
    std::int64_t wallet;
    ChipHouse house;
    double now = 0;
    RoundMachine machine{house, *this, now};
    const Round& round = machine.round();
    double turnedUp = 0;
    std::string log;
    std::vector<Cue> cues;
};

using RoundMachineTest = support::EngineTest;

TEST_F(RoundMachineTest, SettlesEveryKindOfRoundOnTime) {
    struct Case {
        const char* shoe;  // two for the player, one for the banker, then as drawn; all are used
        // Taking \"psd\" on \"8 8 9 T 3 T 9\": the split gives the first hand a ten, and it stands
        // on 18. The second gets a three and doubles to 21. The banker reaches 18, so the first
        // pushes and the second wins 200.
        const char* answers;
        // Summed over the hands of a split. In \"pds\" the banker's bust gives one log entry but
        // pays both hands, 200 for the doubled one and 100 for the other.
        int gain;         // on a bet of 100
        // A payout follows its result by two seconds, also when nothing is paid.
        const char* log;  // in seconds since the player's cards were turned up
    };
    // clang-format off
    const Case cases[] = {
        {"T T 9 9",     "s",  +100, "1:win@1.5 x1@3.5"},
        {"T 8 9 9",     "s",     0, "1:push@1.5 -@3.5"},
        {"T 7 9 9",     "s",  -100, "1:lose@1.5 -@3.5"},
        {"T 8 A 6",     "s",  +100, "1:win@1.5 x1@3.5"},  // the banker stands on a soft 17
        {"T 2 T 6 T",   "s",  +100, "1:banker-bust@2.0 x1@4.0"},
        {"T 6 9 T",     "h",  -100, "1:bust@1.0 -@3.0"},
        {"T 2 9 4 5 T", "hh", +100, "1:win@1.5 x1@3.5"},  // 21 stands by itself
        {"T 6 T",       "r",   -50, "1:surrender@0.0 -@2.0"},

        {"6 5 9 T 9",   "d",  +200, "1:win@1.5 x2@3.5"},
        {"6 5 9 7 9",   "d",     0, "1:push@1.5 -@3.5"},
        {"6 5 9 2 9",   "d",  -200, "1:lose@1.5 -@3.5"},
        {"T 5 9 T",     "d",  -200, "1:bust@1.0 -@3.0"},
        {"6 5 6 2 T T", "d",  +200, "1:banker-bust@2.0 x2@4.0"},

        {"A K 7",       "",   +150, "1:blackjack@0.5 x1.5@2.5"},
        {"A K A 5",     "",   +150, "1:blackjack@1.0 x1.5@3.0"},
        {"A K A Q",     "",      0, "1:push@1.5 -@3.5"},
        {"T T K A",     "s",  -100, "1:lose@1.5 -@3.5"},
        {"T 5 K 6 A",   "h",     0, "1:push@1.5 -@3.5"},  // his blackjack pushes any 21

        {"8 8 9 T 3 T 9",   "psd", +200, "1:push@3.0 -@5.0 2:win@5.5 x2@7.5"},
        {"8 8 9 7 T T T",   "phs", -200, "1:bust@1.5 -@3.5 2:lose@6.0 -@8.0"},
        {"8 8 7 T 7 T T",   "psh",    0, "2:bust@2.5 -@4.5 1:win@6.5 x1@8.5"},
        {"8 8 7 T 7 T",     "psr",  +50, "2:surrender@1.5 -@3.5 1:win@5.0 x1@7.0"},
        {"8 8 9 7 7 T",     "prh", -150, "1:surrender@0.5 -@2.5 2:bust@4.5 -@6.5"},
        {"8 8 6 3 2 T T T", "pds", +300, "1:banker-bust@3.5 x2@5.5"},
        {"A A 7 K Q",       "p",   +300, "1:blackjack@1.0 x1.5@3.0 2:blackjack@4.5 x1.5@6.5"},
        {"A A T K Q 5",     "p",   +300, "1:blackjack@2.5 x1.5@4.5 2:blackjack@5.0 x1.5@7.0"},
        {"A A T K 9 A",     "ps",  -100, "1:push@3.0 -@5.0 2:lose@5.5 -@7.5"},
        // A blackjack is paid before the banker draws on, or is compared, for the other hand.
        {"A A T 9 K 5 4",   "ps",  +250, "2:blackjack@2.5 x1.5@4.5 1:win@6.0 x1@8.0"},
        {"A A T 6 K 9",     "ps",   +50, "2:blackjack@2.5 x1.5@4.5 1:lose@5.5 -@7.5"},
        // Four hands, played in the order in which they were made.
        {"9 9 T 9 9 T 8 9 A 8", "pppssss", +100,
         "1:win@6.0 x1@8.0 2:lose@8.5 -@10.5 3:push@11.0 -@13.0 4:win@13.5 x1@15.5"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shoe);
        Table table(stacked(c.shoe));
        table.playRound(c.answers);
        EXPECT_EQ(table.log, c.log + std::string(" "));
        EXPECT_EQ(table.wallet - 10'000, c.gain);
        // Catches a card too many, which would be one of the filling eights, as well as one too
        // few.
        EXPECT_EQ(table.house.shoe().position(), std::ssize(cards(c.shoe)));
    }
}

TEST_F(RoundMachineTest, DealsAtItsOwnPace) {
    Table table(Shoe{});
    // Exactly one second has passed, and the machine must not move until it is more.
    table.machine.update(1);
    EXPECT_EQ(table.round.state, RoundState::Start) << "a wait must be exceeded";

    using enum RoundState;
    for (const auto& [state, at] :
         {std::pair{Shuffle, 1.0}, {Closed, 2}, {Opened, 3}, {Wait, 3.5}}) {
        table.runTo({state});
        EXPECT_NEAR(table.now, at, 0.01);
    }
    // Without a shuffle to listen to, the first cards come half a second sooner.
    Table unshuffled(stacked("T 6 9"));
    unshuffled.runTo({Wait});
    EXPECT_NEAR(unshuffled.now, 3, 0.01);
    unshuffled.runTo({WaitAction});
    // However long the player thinks, no timeout acts for him.
    unshuffled.machine.update(1e6);
    EXPECT_EQ(unshuffled.round.state, WaitAction);
}

TEST_F(RoundMachineTest, AllowsOnlyWhatTheHandPermits) {
    // Plays the given actions first, then tries the five in turn. Permitted ones are just named,
    // not played, so the hand stays the same for the next. Refused ones must return false and
    // leave shoe and state untouched.
    const auto allowed = [](std::string_view shoe, std::initializer_list<Strategy> before) {
        Table table(stacked(shoe));
        table.runTo({RoundState::WaitAction});
        for (const Strategy action : before) table.machine.act(action, table.now);
        std::string names;
        for (const Strategy action : kActions) {
            const int dealt = table.house.shoe().position();
            const RoundState state = table.round.state;
            if (table.round.allows(action)) {
                names += poker::Poker::stringFromStrategy(action) + " ";
            } else {
                EXPECT_FALSE(table.machine.act(action, table.now));
                EXPECT_EQ(table.house.shoe().position(), dealt);
                EXPECT_EQ(table.round.state, state);
            }
        }
        return names;
    };
    using enum Strategy;
    EXPECT_EQ(allowed("K K 5", {}), "S H D SU SP ");
    // Ten and king count the same but differ in rank, so they are no pair to split.
    EXPECT_EQ(allowed("T K 5", {}), "S H D SU ");
    EXPECT_EQ(allowed("2 2 5 2", {Hit}), "S H ");
    // The filling eights turn each split hand into a pair again. Two splits make three hands and
    // leave room for another; the third makes four, which is the limit.
    EXPECT_EQ(allowed("8 8 5", {Split, Split}), "S H D SU SP ");
    EXPECT_EQ(allowed("8 8 5", {Split, Split, Split}), "S H D SU ");
    EXPECT_EQ(allowed("T 6 5 T", {Double}), "") << "a double that busts";
    EXPECT_EQ(allowed("T 6 5", {Stand}), "");
}

TEST_F(RoundMachineTest, EndsOnceWhenTheChipsAreGone) {
    Table table(stacked("T 6 9 T"), 100);
    // Unit 2 makes the bet 50, so losing the double costs exactly the 100 chips there are.
    table.house.setBetUnit(2);
    table.playRound("d");
    EXPECT_EQ(table.wallet, 0);
    table.runTo({RoundState::WaitGameOver});
    // Neither a new start nor more time may revive a finished game or announce its end again.
    table.machine.start();
    table.machine.update(table.now + 100);
    EXPECT_EQ(table.round.state, RoundState::WaitGameOver);
    EXPECT_EQ(std::ranges::count(table.cues, Cue::GameOver), 1);
}

// The long run keeps its own books, with none of the game's arithmetic.

int pips(int card) {
    // Cards are numbered by rank within a suit, starting at the ace: 0 gives 1, 9 to 12 give 10,
    // and 13 is the next suit's ace.
    return std::min(card % 13 + 1, 10);
}

int total(const poker::Cards& hand) {
    int sum = 0;
    for (const int card : hand) sum += pips(card);
    const bool ace = std::ranges::count(hand, 1, pips) > 0;
    // One ace at most can count eleven. A 6 sums to 7 and becomes 17; A 6 T sums to 17 and stays
    // there.
    return ace && sum <= 11 ? sum + 10 : sum;
}

int hiLo(int card) {
    if (pips(card) == 1 || pips(card) == 10) return -1;
    return pips(card) <= 6 ? 1 : 0;
}

// The order of the checks is the rule of the game. A natural is settled before totals are
// compared, so it beats a drawn 21, and a player's bust loses even if the banker busts too. Halves
// are cut off: a bet of 3 loses 1 on surrender and wins 4 on a blackjack.
std::int64_t gainOf(const poker::Cards& hand, const poker::Cards& banker, Strategy lastAction,
                    std::int64_t bet) {
    const auto natural = [](const poker::Cards& h) { return h.size() == 2 && total(h) == 21; };
    if (lastAction == Strategy::Surrender) return -(bet / 2);
    if (natural(hand)) return natural(banker) ? 0 : bet * 3 / 2;
    const std::int64_t stake = lastAction == Strategy::Double ? 2 * bet : bet;
    if (total(hand) > 21) return -stake;
    if (total(banker) > 21 || total(hand) > total(banker)) return stake;
    return total(hand) == total(banker) ? 0 : -stake;
}

TEST_F(RoundMachineTest, KeepsTheBooksThroughALongRun) {
    constexpr std::int64_t kChips = 100'000;
    Table table(Shoe{}, kChips);
    int fullTables = 0;
    for (int i = 0; i < 20'000; ++i) {
        // Random play loses fast; the top-up keeps the bets worth checking.
        if (table.wallet < kChips / 2) table.wallet += kChips;
        // Taken after the top-up and before the round, so the gains of the hands are the whole
        // difference.
        std::int64_t tally = table.wallet;
        std::array<Strategy, Round::kMostHands> lastActions{};

        // Score is the last stop before the next round, with the banker's cards complete and the
        // bet still readable. The coarse tick keeps 20'000 rounds quick.
        const auto runOn = [&] { table.runTo({RoundState::WaitAction, RoundState::Score}, 0.26); };
        for (runOn(); table.round.state == RoundState::WaitAction; runOn()) {
            // Read before acting, because the action may move play on to the next hand.
            const int hand = table.round.currentHand;
            const Strategy action =
                table.round.allows(Strategy::Split) ? Strategy::Split : kActions[randomBelow(4)];
            if (table.machine.act(action, table.now)) lastActions.at(hand) = action;
        }
        for (int h = 0; const Hand& hand : table.round.hands) {
            ASSERT_EQ(hand.result, BlackjackHandResult::Settled);
            tally += gainOf(hand.cards, table.round.banker, lastActions.at(h++), table.house.bet());
        }
        fullTables += table.round.handCount() == Round::kMostHands;

        table.runTo({RoundState::Start}, 0.26);
        ASSERT_EQ(table.wallet, tally) << "round " << i;
        const Shoe& shoe = table.house.shoe();
        const auto first = shoe.cards().begin();
        // Recounts the cards dealt from the current shoe, so a shuffle in between needs no special
        // case.
        ASSERT_EQ(table.house.runningCount(),
                  std::transform_reduce(first, first + shoe.position(), 0, std::plus{}, hiLo));
        table.log.clear();
    }
    // Guards the run itself: without full tables and many shuffles, the checks above would have
    // passed without meeting the hard cases.
    EXPECT_GT(fullTables, 5);
    EXPECT_GT(std::ranges::count(table.cues, Cue::Shuffled), 300);
}

}  // namespace
}  // namespace tavicard
