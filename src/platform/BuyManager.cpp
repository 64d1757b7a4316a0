/*
 * Passes purchases to the platform and turns its reports into chips. A report credits the pack,
 * saves the session and then dispatches `ON_PAYMENT_DONE`. The platform has one callback for
 * reports, so a screen that takes it over must give it back through `listenToStore`.
 */
#include "platform/BuyManager.h"

#include "bridge/PaymentManager.h"
#include "platform/ResultEvent.h"
#include "state/Session.h"

namespace tavicard {

// The largest pack does not fit in 32 bits, hence the wide type.
std::int64_t BuyManager::chipsOf(PaymentType type) {
    switch (type) {
        case PaymentType::Chips1M: return 1'000'000;
        case PaymentType::Chips5M: return 5'000'000;
        case PaymentType::Chips50M: return 50'000'000;
        case PaymentType::Chips200M: return 200'000'000;
        case PaymentType::Chips800M: return 800'000'000;
        case PaymentType::Chips2500M: return 2'500'000'000;
        default: return 0;
    }
}

BuyManager::BuyManager() : platform_(PaymentManager::getInstance()) {
    // The callback is in place before the store is set up, so a report made during the setup is
    // not lost.
    listenToStore();
    platform_.setUpPayment();
}

BuyManager::~BuyManager() {
    platform_.paymentResultCallback = nullptr;
}

// The callback holds a bare `this`, which is why the destructor clears it.
void BuyManager::listenToStore() {
    platform_.paymentResultCallback = std::bind_front(&BuyManager::onPaymentResult, this);
}

void BuyManager::buy(PaymentType type) {
    platform_.pay(type);
}

// Saves before announcing, so listeners see chips that are already stored. A failed payment adds
// nothing but is still announced, and `FreeChips` is announced as unsuccessful even when it went
// through, without chips from here.
void BuyManager::onPaymentResult(PaymentType type, int result) {
    const bool paid = result != PaymentManager::kPaymentFailed;
    Session& session = Session::getInstance();
    if (paid) session.addChips(chipsOf(type));
    session.save();
    announce(ON_PAYMENT_DONE, paid && type != PaymentType::FreeChips);
}

}  // namespace tavicard
