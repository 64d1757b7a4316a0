/*
 * Shows a goodbye popup over the main background and asks for an interstitial; the popup's button
 * finishes the game through PaymentManager.
 */
#include "menus/ThankYouScene.h"

#include "bridge/PaymentManager.h"
#include "state/LanguageManager.h"

namespace tavicard {

bool ThankYouScene::init() {
    loadSheets(PixelFormat::RGB565, {"main"});
    addBackground("main_background.png");

    const auto popup = PopupSprite::create(
        PopupSprite::Mode::OneButton,
        LanguageManager::getString("Thank you for playing our game.  Have a nice day."));
    popup->setScale(popup->fittingScale());
    popup->setCallbackFunc([](Node*) { PaymentManager::getInstance().finish(); });
    addChild(popup, {}, popup->depth());

    // Asked for last, when the goodbye is already in the scene.
    PaymentManager::getInstance().showBanner(BannerType::Interstitial);
    return true;
}

}  // namespace tavicard
