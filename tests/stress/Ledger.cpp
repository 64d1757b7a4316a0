/*
 * Books every change of the player's balance independently and compares the sum with the game's
 * own balance. open() hooks into payments at each launch, the note methods record what the host
 * and server say, and audit() then looks at the screen, books what it finds and throws a Fault on
 * a difference. Notes must come before the audit that sees their effect, because audit() clears
 * them at its end. The expected balance outlives a launch, so a relaunch that loses or gains chips
 * is caught too.
 */
#include "stress/Ledger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "bridge/PaymentManager.h"
#include "desktop/RewardCard.h"
#include "engine/core/Clock.h"
#include "menus/MenuPopupTags.h"
#include "modes/ResultsLayer.h"
#include "platform/BuyManager.h"
#include "platform/ResultEvent.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace stress {
namespace {

using namespace tavicard;

constexpr std::int64_t kRefilledBalance = 10'000;
constexpr std::int64_t kShopReward = 100'000;
constexpr int kShopRewardTag = 0;
constexpr double kVideoSeconds = 2.9;

std::int64_t actualBalance() {
    return Session::getInstance().player.balance;
}

long double chipsIn(PaymentType product) {
    using enum PaymentType;
    const std::map<PaymentType, long double> packs{{Chips1M, 1e6},   {Chips5M, 5e6},
                                                   {Chips50M, 5e7},  {Chips200M, 2e8},
                                                   {Chips800M, 8e8}, {Chips2500M, 25e8}};
    // Products that are not chip packs are worth 0, and book() does not count them.
    return packs.contains(product) ? packs.at(product) : 0;
}

// Avatars come in families of five: 0 to 14 are free, 15 to 19 cost 1e6 each. The index must be
// from 0 to 69.
long double priceOfAvatar(int index) {
    constexpr double kByFamily[] = {0,    0,    0,    1e6,  1e7,  1e8,  1e9,
                                    1e10, 1e11, 1e12, 1e13, 1e14, 2e14, 4e14};
    return kByFamily[index / 5];
}

std::int64_t prizeShownIn(engine::Node& popup) {
    const std::string text = textsIn(popup);
    const auto language = Session::getInstance().settings.language;
    // The order matters: "$1,000" is also the start of "$1,000,000", so the largest prize is
    // looked for first.
    for (const std::int64_t prize : {1'000'000, 50'000, 1'000})
        if (text.find(Utils::convertToLongDollar(prize, false, language)) != text.npos)
            return prize;
    throw Fault("a reward names no prize: " + text);
}

int levelIndex() {
    const Session& session = Session::getInstance();
    const std::string trainer = screen().className();
    if (trainer == "RunningCountScene") return session.runningCountGameScheme.trainingLevel;
    if (trainer == "TrueCountScene") return session.trueCountGameScheme.trainingLevel;
    return session.trainingMode.levelIndex;
}

long double bonusFor(TrainingResult result) {
    // Whole-number division cuts the mark: 199 of 200 gives 99 and so the factor 50. With 4 of 5
    // at level index 2 the bonus is 50 * 100 = 5,000. The total must not be 0.
    const int mark = 100 * result.correct / result.total;
    const int factor = mark == 100 ? 100 : mark >= 80 ? 50 : mark >= 50 ? 20 : 0;
    return levelIndex() < 0 ? 0 : std::round(factor * std::pow(10, levelIndex()));
}

bool isClosing(const engine::Node* node) {
    const auto* popup = dynamic_cast<const Popup*>(node);
    return popup && popup->isClosing();
}

bool isAnswered(const std::shared_ptr<engine::Node>& modal) {
    // A modal counts as answered as soon as it or its parent begins to close, not when it has left
    // the screen. isClosing() accepts null, since a modal may have lost its parent.
    return !modal || !modal->isRunning() || isClosing(modal.get()) || isClosing(modal->parent());
}

}  // namespace

void Ledger::open() {
    // Read at the first launch only; later launches must start with the balance that the last
    // audit left.
    if (!balance_) balance_ = actualBalance();
    // Avatars owned at launch are taken as paid for.
    avatarCount_ = PlayerManager::getInstance().unlockedAvatarIndices.size();
    ordered_.reset();
    open_.clear();

    auto& pay = PaymentManager::getInstance().pay;
    pay = [this, sell = pay](PaymentType product) {
        // Set before the sale goes on, so that an answer given within sell() already finds its
        // order.
        ordered_ = product;
        sell(product);
    };
    payments_ = engine::listen(BuyManager::ON_PAYMENT_DONE, [this](const engine::Event& event) {
        // An answer announced through noteStoreAnswer() is already booked; booking it here as well
        // would pay it twice.
        if (storeAnswered_) return;
        if (!ordered_) throw Fault("a purchase that nobody ordered");
        noteStoreAnswer(*std::exchange(ordered_, {}), succeeded(event));
    });
    audit();
}

void Ledger::noteStoreAnswer(PaymentType product, bool paid) {
    storeAnswered_ = true;
    if (paid) book("purchase", chipsIn(product));
}

void Ledger::noteCoupon(std::int64_t chips) {
    if (chips > 0) coupons_.push_back(chips);
}

// In the order of a frame: the touch, the network, the table.
void Ledger::audit() {
    watchScreen();
    watchModals();
    watchAvatars();
    // Coupons follow the avatars because book() caps each sum. At the largest balance, paying 1e6
    // and then getting 1e6 ends at the cap; the other way round ends 1e6 below it.
    for (const std::int64_t chips : std::exchange(coupons_, {})) book("coupon", chips);
    if (const auto round = table_ ? table_->watch(actualBalance()) : std::nullopt) {
        book("round", round->chips);
        slack_ = round->slack;
    }
    // Any difference is a fault, unless a round has just reported some slack.
    if (std::abs(actualBalance() - *balance_) > slack_)
        throw Fault(fmt::format("the balance is {}, not {:.1f}", actualBalance(), *balance_));
    // Takes over the real balance so that fractions within the slack do not add up over many
    // rounds.
    balance_ = actualBalance();
    slack_ = 0;
    storeAnswered_ = rewardEarned_ = false;
}

void Ledger::watchScreen() {
    // A weak pointer to a destroyed screen locks to null, so a new screen at the same address
    // still counts as new.
    if (screen_.lock().get() == &screen()) return;
    screen_ = screen().weak_from_this();
    open_.clear();
    bonusPaid_ = false;
    table_.reset();
    if (screen().className() == "Game") table_.emplace();
}

Ledger::Kind Ledger::kindOf(engine::Node& modal) {
    // The tag alone does not identify a popup, so the class of its owner is checked with it. The
    // modal must have a parent.
    const std::string owner = modal.parent()->className();
    if (owner == "MainScene" && modal.tag() == menuPopup::kRefill) return Kind::Refill;
    if (owner == "MainScene" && modal.tag() == menuPopup::kReward) return Kind::MenuReward;
    if (owner == "BuyChipsPopup" && modal.tag() == kShopRewardTag) return Kind::ShopReward;
    if (dynamic_cast<ResultsLayer*>(&modal)) return Kind::Results;
    return dynamic_cast<RewardCard*>(&modal) ? Kind::Video : Kind::Other;
}

void Ledger::watchModals() {
    // Answered modals are settled before new ones are recorded: a finished video earns the reward
    // that a popup opened in the same audit uses up.
    std::erase_if(open_, [this](const Open& modal) {
        const bool answered = isAnswered(modal.node.lock());
        if (answered) onAnswered(modal);
        return answered;
    });
    for (engine::Node* modal : modals()) {
        const auto isIt = [modal](const Open& known) { return known.node.lock().get() == modal; };
        if (std::ranges::none_of(open_, isIt) && !isAnswered(modal->shared_from_this()))
            onOpened(*modal);
    }
}

void Ledger::onOpened(engine::Node& modal) {
    Open& entry = open_.emplace_back(Open{modal.weak_from_this(), kindOf(modal), engine::now()});
    if (entry.kind == Kind::MenuReward || entry.kind == Kind::ShopReward) {
        // The exchange lets one video pay for one reward only.
        if (!std::exchange(rewardEarned_, false)) throw Fault("a reward without a video");
        entry.promise = entry.kind == Kind::MenuReward ? prizeShownIn(modal) : kShopReward;
    }
    if (entry.kind == Kind::Results) {
        // watchScreen() resets the flag, so each screen may grade one run.
        if (std::exchange(bonusPaid_, true)) throw Fault("a run was graded twice");
        book("bonus", bonusFor(static_cast<ResultsLayer&>(modal).result()));
    }
}

void Ledger::onAnswered(const Open& modal) {
    // A video closed within 2.9 seconds earns nothing, and a reward popup after it is a fault.
    if (modal.kind == Kind::Video && engine::now() - modal.since > kVideoSeconds) noteReward();
    // A refill tops up to 10,000: with 3,000 chips it books 7,000, with 12,000 it books nothing.
    if (modal.kind == Kind::Refill) book("refill", std::max(0.L, kRefilledBalance - *balance_));
    book("reward", modal.promise);
}

void Ledger::watchAvatars() {
    const auto& owned = PlayerManager::getInstance().unlockedAvatarIndices;
    // New avatars are expected at the end of the list. Each price is checked against the balance
    // before it is booked, so two purchases in one audit cannot spend the same chips.
    for (; avatarCount_ < owned.size(); ++avatarCount_) {
        const int index = owned[avatarCount_];
        if (std::ranges::count(owned, index) > 1) throw Fault("an avatar was sold twice");
        if (priceOfAvatar(index) > *balance_) throw Fault("an avatar was sold on credit");
        book("avatar", -priceOfAvatar(index));
    }
}

void Ledger::book(const char* kind, long double chips) {
    // Zero amounts are not counted, so callers may book without checking first.
    if (chips != 0) ++entries_[kind];
    balance_ = std::min<long double>(*balance_ + chips, kLargestBalance);
}

}  // namespace stress
