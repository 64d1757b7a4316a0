/*
 * Plays a round as a chain of timed steps. `update` looks up the step for the current state and
 * runs it once its wait is over, and `go` stores the state and the mark that the step answers
 * with. `act` enters the same chain from the player's side. While a step runs, the round still has
 * the old state. A hand's `result` keeps the books: `Pending`, then an outcome, then `Settled`,
 * after which no step settles it again.
 */
#include "table/RoundMachine.h"

#include <algorithm>
#include <cmath>

namespace tavicard {
namespace {

using poker::kBlackjack;
using poker::Poker;
using poker::Strategy;
using State = RoundState;
using Result = BlackjackHandResult;

constexpr int kBankerStandsOn = 17;

Result compare(int player, int banker) {
    if (player == banker) return Result::Push;
    return player > banker ? Result::PlayerWin : Result::DealerWin;
}

Payout winnings(bool doubled) {
    return doubled ? Payout::DoubledWin : Payout::Win;
}

template <class Predicate>
int indexOf(const std::vector<Hand>& hands, Predicate fits) {
    const auto found = std::ranges::find_if(hands, fits, &Hand::result);
    return found == hands.end() ? Round::kNoHand : static_cast<int>(found - hands.begin());
}

}  // namespace

const RoundMachine::Step* RoundMachine::stepFor(RoundState state) {
    using M = RoundMachine;
    static constexpr Step kSteps[] = {
        {State::Start, 1, &M::openRound},
        {State::Shuffle, 1, &M::deal},
        {State::Closed, 0.5, &M::layCards},
        {State::Opened, 0.5, &M::showBanker},
        {State::Wait, 0.5, &M::showHand},
        {State::CheckSplit, 0.5, &M::completeSplitHand},
        {State::OpenedBanker, 0.5, &M::drawForBanker},
        {State::CheckBanker, 0.5, &M::checkBanker},
        {State::CheckResult, 0.5, &M::compareHands},
        {State::PlayerBust, 1, &M::announceBust},
        {State::PlayerBustWait, 2, &M::collectBust},
        {State::PlayerBlackjack, 0.5, &M::announceBlackjack},
        {State::PlayerBlackjackWait, 2, &M::payBlackjack},
        {State::BankerBust, 1, &M::announceBankerBust},
        {State::BankerBustWait, 2, &M::payBankerBust},
        {State::PlayerBlackjackAfterBankerOpen, 0.5, &M::announceLateBlackjack},
        {State::PlayerBlackjackAfterBankerOpenWait, 2, &M::payLateBlackjack},
        {State::PlayerSurrender, 0, &M::announceSurrender},
        {State::PlayerSurrenderWait, 2, &M::collectSurrender},
        {State::Result, 0.5, &M::announceResult},
        {State::ResultWait, 2, &M::payResult},
        {State::Score, 2, &M::closeRound},
        {State::GameOver, 1, &M::endGame},
    };
    const Step* step = std::ranges::find(kSteps, state, &Step::state);
    return step == std::end(kSteps) ? nullptr : step;
}

RoundMachine::RoundMachine(House& house, RoundObserver& observer, double now)
    : house_(house), observer_(observer), stepMark_(now) {}

void RoundMachine::start() {
    if (round_.state == State::Idle) round_.state = State::Start;
}

void RoundMachine::update(double now) {
    const Step* step = stepFor(round_.state);
    // The distance, so that a clock that is set back does not hold the table up.
    const auto waited = static_cast<float>(std::abs(now - stepMark_));
    // At most one step per call. The wait must be exceeded, not just reached, so even a wait of 0
    // needs the clock to have moved since the mark.
    if (step && waited > step->wait) go((this->*step->take)(), now);
}

bool RoundMachine::act(Strategy action, double now) {
    if (!round_.allows(action)) return false;
    // The house must see the round before the action changes it, as it may judge the choice by the
    // cards the player had.
    house_.noteDecision(action, round_);
    observer_.onCue(Cue::Decided);
    go(carryOut(action), now);
    return true;
}

void RoundMachine::go(Next next, double now) {
    const bool wasPlayersTurn = round_.isPlayersTurn();
    round_.state = next.state;
    if (next.mark == Mark::Reset) stepMark_ = now;
    // Going from `Wait` to `WaitAction`, or staying after a hit, does not end the turn. The new
    // state is already set when the cue goes out.
    if (wasPlayersTurn && !round_.isPlayersTurn()) observer_.onCue(Cue::TurnEnded);
}

// The deal

RoundMachine::Next RoundMachine::openRound() {
    // Everything else falls back to its default: one empty pending hand, no banker's cards,
    // `bankerPlaying` off. The object itself stays, so references to it remain good.
    round_ = {.state = State::Start};
    house_.openRound();
    refresh();
    observer_.onCue(Cue::RoundOpened);
    return {State::Shuffle};
}

RoundMachine::Next RoundMachine::deal() {
    refresh();
    const bool shuffled = house_.shuffleIfDue();
    if (shuffled) observer_.onCue(Cue::Shuffled);
    house_.placeBet();
    observer_.onCue(Cue::BetPlaced);
    currentHand().cards = house_.dealFirstHand();
    // Without a shuffle the 0.5 seconds of `Closed` count from a mark that is over 1 second old,
    // so the cards come at the next update. After a shuffle the wait starts anew.
    return {State::Closed, shuffled ? Mark::Reset : Mark::Keep};
}

// Runs twice: for the player's cards, then for the banker's.
RoundMachine::Next RoundMachine::layCards() {
    refresh();
    observer_.onCue(Cue::CardLaid);
    // The first pass finds no banker's card, deals it and stays in `Closed`; the second, whose
    // refresh has shown it, goes on.
    if (!round_.banker.empty()) return {State::Opened};
    deliverBankerCard();
    return {State::Closed};
}

RoundMachine::Next RoundMachine::showBanker() {
    refresh();
    observer_.onCue(Cue::BankerShown);
    return {State::Wait};
}

// Also runs for each split hand once it has two cards. A blackjack held back here stays `Pending`,
// and `checkBanker` decides it after the banker's second card.
RoundMachine::Next RoundMachine::showHand() {
    refresh();
    observer_.onCue(Cue::HandShown);
    if (!Poker::isBlackjack(currentHand().cards)) return {State::WaitAction, Mark::Keep};
    // It is not paid while the banker may still match it.
    if (Poker::mayBlackjack(round_.banker)) return processNextHand();
    return endHandAs(Result::Blackjack, {State::PlayerBlackjack});
}

RoundMachine::Next RoundMachine::completeSplitHand() {
    refresh();
    house_.deliverPlayerCard(currentHand().cards);
    return {State::Wait};
}

// The player's turn

RoundMachine::Next RoundMachine::carryOut(Strategy action) {
    switch (action) {
        case Strategy::Hit: return hit();
        case Strategy::Double: return doubleDown();
        case Strategy::Split: return split();
        case Strategy::Surrender:
            return endHandAs(Result::PlayerSurrender, {State::PlayerSurrender, Mark::Keep});
        case Strategy::Stand: break;
    }
    return processNextHand();
}

RoundMachine::Next RoundMachine::hit() {
    const int points = drawForPlayer();
    if (points > kBlackjack) return endHandAs(Result::PlayerBust, {State::PlayerBust});
    // 21 ends the hand without asking; less leaves the state as it is, for another action.
    return points == kBlackjack ? processNextHand() : Next{round_.state, Mark::Keep};
}

RoundMachine::Next RoundMachine::doubleDown() {
    // Set before the draw, so that a hand that busts also reaches the house marked as doubled.
    currentHand().doubled = true;
    if (drawForPlayer() > kBlackjack) return endHandAs(Result::PlayerBust, {State::PlayerBust});
    return processNextHand();
}

RoundMachine::Next RoundMachine::split() {
    Hand second{.cards = {currentHand().cards.back()}};
    currentHand().cards.pop_back();
    observer_.onCue(Cue::HandSplit);
    refresh();
    // This may move the hands in memory, so no reference to one may be held across it. The new
    // hand keeps one card until its turn, when `completeSplitHand` adds the second.
    round_.hands.push_back(std::move(second));
    house_.deliverPlayerCard(currentHand().cards);
    return {State::Wait};
}

RoundMachine::Next RoundMachine::endHandAs(Result result, Next next) {
    currentHand().result = result;
    return next;
}

// Hands are played in order, and the banker draws only if one is still pending. With one hand bust
// and one stood at 18 he does; with both bust the round goes straight to `Score`. `beforeBanker`
// can give his draw a pause of its own.
RoundMachine::Next RoundMachine::processNextHand(Mark beforeBanker) {
    if (round_.currentHand + 1 < round_.handCount()) {
        ++round_.currentHand;
        return {State::CheckSplit};
    }
    if (findHand(Result::Pending) == Round::kNoHand) return {State::Score, Mark::Keep};
    return {State::OpenedBanker, beforeBanker};
}

RoundMachine::Next RoundMachine::announceBust() {
    announceAndSettle(currentHand());
    return {State::PlayerBustWait};
}

RoundMachine::Next RoundMachine::collectBust() {
    refresh();
    observer_.onPayout(Payout::Nothing);
    return processNextHand(Mark::Reset);
}

RoundMachine::Next RoundMachine::announceBlackjack() {
    announceAndSettle(currentHand());
    return {State::PlayerBlackjackWait};
}

RoundMachine::Next RoundMachine::payBlackjack() {
    refresh();
    observer_.onPayout(Payout::Blackjack);
    return processNextHand(Mark::Reset);
}

RoundMachine::Next RoundMachine::announceSurrender() {
    announceAndSettle(currentHand());
    return {State::PlayerSurrenderWait};
}

RoundMachine::Next RoundMachine::collectSurrender() {
    observer_.onPayout(Payout::Nothing);
    return processNextHand();
}

// The banker's turn

RoundMachine::Next RoundMachine::drawForBanker() {
    // The first pending hand is chosen before `bankerPlaying` is set, since from then on
    // `displayHand` answers `compareHand`. The new card is shown by the refresh in `checkBanker`.
    turnTo(findHand(Result::Pending));
    refresh();
    round_.bankerPlaying = true;
    deliverBankerCard();
    return {State::CheckBanker};
}

RoundMachine::Next RoundMachine::checkBanker() {
    refresh();
    observer_.onCue(Cue::BankerShown);
    // Against a banker's blackjack the player's own stay `Pending` and are compared by points, 21
    // to 21, which is a push.
    if (Poker::isBlackjack(round_.banker)) return processBanker();

    for (Hand& hand : round_.hands)
        if (hand.result == Result::Pending && Poker::isBlackjack(hand.cards))
            hand.result = Result::Blackjack;
    const int blackjack = findHand(Result::Blackjack);
    if (blackjack == Round::kNoHand) return processBanker();
    turnTo(blackjack);
    return {State::PlayerBlackjackAfterBankerOpen};
}

// 16 draws again, 17 to 21 goes to the comparison, 22 is a bust. It changes nothing, so
// `payLateBlackjack` can ask again about the same cards.
RoundMachine::Next RoundMachine::processBanker() const {
    const int points = Poker::getBestBlackjackPoint(round_.banker);
    if (points < kBankerStandsOn) return {State::OpenedBanker, Mark::Keep};
    return {points > kBlackjack ? State::BankerBust : State::CheckResult};
}

RoundMachine::Next RoundMachine::announceLateBlackjack() {
    announceAndSettle(compareHand());
    return {State::PlayerBlackjackAfterBankerOpenWait};
}

RoundMachine::Next RoundMachine::payLateBlackjack() {
    refresh();
    observer_.onPayout(Payout::Blackjack);
    // Late blackjacks are paid one at a time; after the last, the banker plays on only if a hand
    // is still pending.
    if (turnTo(findHand(Result::Blackjack))) return {State::PlayerBlackjackAfterBankerOpen};
    return turnTo(findHand(Result::Pending)) ? processBanker() : Next{State::Score, Mark::Keep};
}

RoundMachine::Next RoundMachine::announceBankerBust() {
    refresh();
    observer_.onResult(Result::DealerBust);
    return {State::BankerBustWait};
}

RoundMachine::Next RoundMachine::payBankerBust() {
    bool anyDoubled = false;
    for (Hand& hand : round_.hands) {
        if (hand.result != Result::Pending) continue;
        // The house settles each hand, but the observer gets one payout for them all: a single
        // doubled hand among three makes it `DoubledWin`.
        anyDoubled |= hand.doubled;
        hand.result = Result::PlayerWin;
        settle(hand);
    }
    observer_.onPayout(winnings(anyDoubled));
    return {State::Score, Mark::Keep};
}

RoundMachine::Next RoundMachine::compareHands() {
    refresh();
    const int bankerPoints = Poker::getBestBlackjackPoint(round_.banker);
    for (Hand& hand : round_.hands)
        if (hand.result == Result::Pending)
            hand.result = compare(Poker::getBestBlackjackPoint(hand.cards), bankerPoints);
    return nextUnpaidHand();
}

RoundMachine::Next RoundMachine::announceResult() {
    refresh();
    observer_.onResult(compareHand().result);
    return {State::ResultWait};
}

RoundMachine::Next RoundMachine::payResult() {
    Hand& hand = compareHand();
    // Read before `settle`, which overwrites the result. A push counts as `Nothing` here.
    const bool won = hand.result == Result::PlayerWin;
    settle(hand);
    observer_.onPayout(won ? winnings(hand.doubled) : Payout::Nothing);
    refresh();
    return nextUnpaidHand();
}

// Relies on no hand being `Pending` any more, as it would take such a hand for a decided one.
RoundMachine::Next RoundMachine::nextUnpaidHand() {
    const int unpaid = indexOf(round_.hands, [](Result r) { return r != Result::Settled; });
    return turnTo(unpaid) ? Next{State::Result} : Next{State::Score, Mark::Keep};
}

// The end

RoundMachine::Next RoundMachine::closeRound() {
    const bool goesOn = house_.closeRound();
    // The state is still `Score`, by which `TableDisplay::update` knows to fade the table out.
    refresh();
    observer_.onCue(Cue::RoundClosed);
    return {goesOn ? State::Start : State::GameOver};
}

RoundMachine::Next RoundMachine::endGame() {
    observer_.onCue(Cue::GameOver);
    return {State::WaitGameOver};
}

// Shared by the steps

int RoundMachine::findHand(Result result) const {
    return indexOf(round_.hands, [result](Result r) { return r == result; });
}

bool RoundMachine::turnTo(int hand) {
    // `kNoHand` is stored too, so `compareHand()` may be used only after an answer of true.
    round_.compareHand = hand;
    return hand != Round::kNoHand;
}

int RoundMachine::drawForPlayer() {
    house_.deliverPlayerCard(currentHand().cards);
    refresh();
    observer_.onCue(Cue::HandShown);
    return Poker::getBestBlackjackPoint(currentHand().cards);
}

void RoundMachine::deliverBankerCard() {
    if (house_.deliverBankerCard(round_.banker)) observer_.onCue(Cue::Shuffled);
}

void RoundMachine::announceAndSettle(Hand& hand) {
    // The result is announced first, because `settle` replaces it.
    refresh();
    observer_.onResult(hand.result);
    settle(hand);
}

void RoundMachine::settle(Hand& hand) {
    house_.settle(hand);
    hand.result = Result::Settled;
}

}  // namespace tavicard
