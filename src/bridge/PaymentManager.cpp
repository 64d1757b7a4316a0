/*
 * Implements the few bridge methods that choose, convert or store something before a slot is
 * called or a price is read.
 */
#include "bridge/PaymentManager.h"

namespace tavicard {

void PaymentManager::showBanner(BannerType kind) const {
    showBanner(static_cast<float>(kind), 0, 0, 0);
}

void PaymentManager::showBanner(float kind, float first, float second, float third) const {
    showBannerRequest(kind, first, second, third);
}

bool PaymentManager::isTrackingEnabled() const {
    // An empty request slot would answer false, so it is tested first and counts as enabled.
    return !isTrackingEnabledRequest || isTrackingEnabledRequest();
}

void PaymentManager::process(PaymentType type, int result) const {
    if (type == PaymentType::Diamond && result == kPaymentSucceeded) {
        saveCallback();
    }
    paymentResultCallback(type, result);
}

void PaymentManager::onProductPriceUpdated(PaymentType type, std::string price) {
    priceMap[type] = std::move(price);
}

std::string PaymentManager::priceOf(PaymentType type) const {
    // A lookup with operator[] would insert an empty price and could not be used in a const
    // method.
    const auto found = priceMap.find(type);
    return found == priceMap.end() ? std::string() : found->second;
}

}  // namespace tavicard
