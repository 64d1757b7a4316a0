/*
 * Plays the part of an advertising service by answering the slots of `PaymentManager`. Rewarded
 * videos become a `RewardCard` overlay, while popup requests put a `HouseCard` inside the topmost
 * popup. Both paths report back to the game, the video when its card closes and the popup through
 * a queued action.
 */
#include "desktop/HouseAds.h"

#include "bridge/PaymentManager.h"
#include "desktop/HostTexts.h"
#include "desktop/RewardCard.h"
#include "engine/scene/Director.h"
#include "widgets/Popup.h"

namespace tavicard {
namespace {

bool isVideo(BannerType kind) {
    return kind == BannerType::MenuRewardedVideo || kind == BannerType::ShopRewardedVideo;
}

// `PopupFallback` counts as not loaded, yet a request for it is still answered with a report.
bool isLoaded(BannerType kind) {
    return kind == BannerType::Popup || kind == BannerType::StartUp || isVideo(kind);
}

void onVideoClosed(bool watched) {
    const PaymentManager& platform = PaymentManager::getInstance();
    // The reward is reported before the end of the video. A video that was not watched reports
    // only its end.
    if (watched) platform.onRewardReceived();
    platform.onRewardedVideoFinished();
}

Popup* topmostPopup() {
    Popup* topmost = nullptr;
    engine::director().visit([&topmost](Node& node, const engine::DrawState&) {
        // Each popup found replaces the one before, so the last one visited is taken as the
        // topmost. Null means that none is open.
        if (auto* popup = dynamic_cast<Popup*>(&node)) topmost = popup;
    });
    return topmost;
}

}  // namespace

HouseAds::HouseAds() {
    PaymentManager& platform = PaymentManager::getInstance();
    bindSlot(platform.hasPrivacyChecked, [] { return true; });
    bindSlot(platform.hasAdInitialized, [] { return true; });
    bindSlot(platform.hasBanner, isLoaded);
    bindSlot(platform.hideBanner, [this] { hide(); });
    // The kind arrives as a float and is turned back into the enum. The other three numbers are
    // not used.
    bindSlot(platform.showBannerRequest,
             [this](float kind, float, float, float) { show(static_cast<BannerType>(kind)); });
}

void HouseAds::show(BannerType kind) {
    if (isVideo(kind)) Overlay::show<RewardCard>(onVideoClosed);
    if (kind == BannerType::Popup || kind == BannerType::PopupFallback) showInPopup(kind);
}

// As a child of the popup, the card moves with it and cannot outlive it.
void HouseAds::showInPopup(BannerType kind) {
    // Removing the earlier card first keeps at most one on display. The report below is sent even
    // when no card was added.
    hide();
    Popup* popup = topmostPopup();
    if (popup && kind == BannerType::Popup) {
        card_ = popup->addChild(make<HouseCard>(host_texts::kSlogan.str()), Popup::kPanelCentre)
                    ->weak_from_this();
    }
    // The popup waits for this report, and is ready for it only after the request has returned.
    runAction(actions::call([] { PaymentManager::getInstance().processBanner(); }));
}

void HouseAds::hide() {
    // The popup owns the card, and the weak pointer only observes it. Once the card is gone, the
    // lock gives null and nothing happens.
    if (const auto card = card_.lock()) card->removeFromParent();
}

}  // namespace tavicard
