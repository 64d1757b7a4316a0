#pragma once

#include <cstdint>

#include "bridge/PlatformTypes.h"
#include "engine/core/Singleton.h"

namespace tavicard {

class PaymentManager;

/// Turns the store's reports into chips. A report that comes before the first use is dropped.
class BuyManager : public engine::Singleton<BuyManager> {
public:
    /// Follows every report, after the game is saved; read it with `succeeded`.
    static constexpr const char* ON_PAYMENT_DONE = "ON_PAYMENT_DONE";

    /// 0 for a product that is not a chip pack.
    static std::int64_t chipsOf(PaymentType type);

    BuyManager();
    ~BuyManager();

    /// For calling early: the first use of the instance is what prepares the store.
    void setUp() {}
    /// Takes the store's reports again, after a screen has had them.
    void listenToStore();
    void buy(PaymentType type);
    void onPaymentResult(PaymentType type, int result);

private:
    PaymentManager& platform_;
};

}  // namespace tavicard
