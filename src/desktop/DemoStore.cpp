/*
 * Stands in for a phone's store by filling the payment slots of `PaymentManager`. A purchase opens
 * a dialog, and its answer goes back through `process` as a success or a failure. Prices travel
 * separately: each update compares the demo text with the last one sent, and reports it for the
 * listed products when it differs.
 */
#include "desktop/DemoStore.h"

#include <array>

#include "bridge/PaymentManager.h"
#include "desktop/Dialog.h"
#include "desktop/HostTexts.h"
#include "platform/BuyManager.h"
#include "state/Session.h"
#include "state/TextFormat.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using enum PaymentType;

// `FreeChips` is absent because a video pays for it, so it gets no price from here.
constexpr std::array kProducts{Diamond,  WelcomePack, Chips1M,   Chips5M,
                               Chips50M, Chips200M,   Chips800M, Chips2500M};

std::string offerOf(PaymentType product) {
    const std::int64_t chips = BuyManager::chipsOf(product);
    // A product that brings no chips is offered as an item, without an amount.
    if (chips == 0) return host_texts::kTakeItem.str();
    const std::string amount =
        Utils::convertToLongDollar(chips, false, Session::getInstance().settings.language);
    return formatText(host_texts::kTakeChips.str(), {amount});
}

void sell(PaymentType product) {
    // The product is captured by value, because the answer comes after `sell` has returned.
    const auto report = [product](bool accepted) {
        PaymentManager::getInstance().process(
            product, accepted ? PaymentManager::kPaymentSucceeded : PaymentManager::kPaymentFailed);
    };
    Dialog::ask(host_texts::kDemoStore.str(), offerOf(product), host_texts::kNoCharge.str(),
                report);
}

}  // namespace

DemoStore::DemoStore() {
    PaymentManager& platform = PaymentManager::getInstance();
    bindSlot(platform.inAppEnabled, [] { return true; });
    bindSlot(platform.pay, sell);
    scheduleUpdate();
}

void DemoStore::update(float /*seconds*/) {
    std::string price = host_texts::kDemoPrice.str();
    // `price_` starts empty, so the first update sends the prices. Later ones send them again only
    // after a language change.
    if (price == price_) return;
    price_ = std::move(price);
    for (const PaymentType product : kProducts)
        PaymentManager::getInstance().onProductPriceUpdated(product, price_);
}

}  // namespace tavicard
