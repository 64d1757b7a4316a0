#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "bridge/PlatformTypes.h"
#include "engine/core/Events.h"
#include "stress/Sight.h"
#include "stress/TableAudit.h"

namespace stress {

/// How often each thing happened.
using Counts = std::map<std::string, long>;

/// Keeps the player's account a second time, from what the screen shows and what the host and the
/// server have said, with prices of its own. A chip too many or too few is a `Fault`.
class Ledger {
public:
    /// Counts its entries by kind.
    explicit Ledger(Counts& entries) : entries_(entries) {}

    /// After each launch. The balance must be that of the launch before, if there was one.
    void open();
    /// Before each launch ends.
    void close() { payments_ = {}; }
    /// After every touch, answer and frame.
    void audit();

    /// What the outside is about to tell the game.
    void noteStoreAnswer(tavicard::PaymentType product, bool paid);
    void noteReward() { rewardEarned_ = true; }
    void noteCoupon(std::int64_t chips);

private:
    enum class Kind { Other, Refill, MenuReward, ShopReward, Results, Video };
    /// A popup or a dialog that has not been answered yet.
    struct Open {
        std::weak_ptr<engine::Node> node;
        Kind kind = Kind::Other;
        double since = 0;
        std::int64_t promise = 0;
    };

    static Kind kindOf(engine::Node& modal);
    void watchScreen();
    void watchModals();
    void onOpened(engine::Node& modal);
    void onAnswered(const Open& modal);
    void watchAvatars();
    void book(const char* kind, long double chips);

    Counts& entries_;
    std::optional<long double> balance_;
    long double slack_ = 0;
    std::vector<std::int64_t> coupons_;
    std::vector<Open> open_;
    std::weak_ptr<engine::Node> screen_;
    std::optional<TableAudit> table_;
    std::size_t avatarCount_ = 0;
    std::optional<tavicard::PaymentType> ordered_;
    engine::Subscription payments_;
    bool storeAnswered_ = false;
    bool rewardEarned_ = false;
    bool bonusPaid_ = false;
};

}  // namespace stress
