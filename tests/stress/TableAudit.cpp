/*
 * Settles each table round a second time, from the cards and the bet on show, for comparison with
 * the real balance. `watch()` follows the round's state from frame to frame and gathers the
 * opening balance, the bet and the surrendered hands as they appear. When the scores give way to
 * the next round or the end, `settle()` turns them into chips.
 */
#include "stress/TableAudit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/Utils.h"
#include "stress/Sight.h"
#include "table/BetUnitPopup.h"
#include "table/BlackjackTable.h"

namespace stress {
namespace {

using namespace tavicard;
using poker::Poker;

int pointsOf(const poker::Cards& cards) {
    int points = 0;
    bool hasAce = false;
    for (const int card : cards) {
        points += std::min(Poker::getNumber(card), 10);
        hasAce |= Poker::getNumber(card) == 1;
    }
    // At most one ace counts 11: ace and six make 17, and with a king added they still make 17.
    return hasAce && points <= 11 ? points + 10 : points;
}

bool isNatural(const poker::Cards& cards) {
    return cards.size() == 2 && pointsOf(cards) == 21;
}

double betsWon(const Hand& hand, const poker::Cards& banker) {
    const int stake = hand.doubled ? 2 : 1;
    const int mine = pointsOf(hand.cards);
    const int his = pointsOf(banker);
    // The order matters: a hand over 21 loses even if the banker is over too, and a natural is
    // paid before the banker's total is examined, so he need not have reached 17.
    if (mine > 21) return -stake;
    if (isNatural(hand.cards) && !isNatural(banker)) return 1.5;
    if (his < 17) throw Fault("the banker stood on " + Poker::stringFromCards(banker));
    if (his > 21 || mine > his) return stake;
    return mine == his ? 0 : -stake;
}

}  // namespace

std::optional<TableAudit::Settlement> TableAudit::watch(std::int64_t balance) {
    using enum RoundState;
    // The screen must hold a table, since the result is used unchecked.
    const Round& round = childOf<BlackjackTable>(screen())->round();
    const RoundState before = std::exchange(state_, round.state);
    if (before == Idle) {
        // The popup goes away, so its last choice is kept for the rounds that follow.
        if (const auto* popup = childOf<BetUnitPopup>(screen())) betUnit_ = popup->chosenUnit();
    }
    if (state_ == before) return {};
    if (state_ == Shuffle) {
        openingBalance_ = balance;
        surrendered_.clear();
    }
    if (before == Shuffle && state_ == Closed) bet_ = shownBet();
    if (state_ == PlayerSurrenderWait) surrendered_.insert(round.currentHand);
    if (before == Score && (state_ == Start || state_ == GameOver)) return settle(round);
    return {};
}

std::int64_t TableAudit::shownBet() const {
    const auto chips = static_cast<float>(std::max<std::int64_t>(openingBalance_, 0));
    const long double base = std::round(chips / static_cast<float>(betUnit_));
    const std::string shown = textsIn(screen());
    // With 10'000 chips and a unit of 100 the base is 100, and the bets tried are 100, 300, 600,
    // 1000, 1500 and 2000.
    for (const int ramp : {1, 3, 6, 10, 15, 20}) {
        const auto bet = static_cast<std::int64_t>(std::min(base * ramp, kLargestBalance));
        if (shown.find("BA:" + Utils::convertToShortDollar(bet) + '\n') != shown.npos) return bet;
    }
    throw Fault("the bet does not follow from the balance and the bet unit:\n" + shown);
}

TableAudit::Settlement TableAudit::settle(const Round& round) const {
    const auto bet = static_cast<long double>(bet_);
    Settlement total;
    for (int index = 0; index < round.handCount(); ++index) {
        const double bets =
            surrendered_.contains(index) ? -0.5 : betsWon(round.hands[index], round.banker);
        total.chips += bets * bet;
        // Only half bets need rounding: a natural on a bet of 25 wins 37.5 chips.
        if (bets != std::trunc(bets)) total.slack += 0.5 + bet / 1e6;
    }
    const long double atStake = 2 * bet * round.handCount();
    // Near the limit the balance may have been cut off anywhere, so all that doubled hands could
    // move is allowed.
    if (openingBalance_ + atStake > kLargestBalance) total.slack = atStake;
    return total;
}

}  // namespace stress
