/*
 * Leads a new player through the first run, one popup after another. Each popup's callback closes
 * it and opens the next step: language, then year of birth if that is unknown, then an
 * advertisement and the main menu. For a child the path ends at a notice.
 */
#include "menus/LanguageScene.h"

#include "bridge/PaymentManager.h"
#include "menus/AgeGroup.h"
#include "menus/AgeScreenPopup.h"
#include "menus/LanguageLayer.h"
#include "menus/MainScene.h"
#include "platform/ADManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"

namespace tavicard {
namespace {

constexpr int kLanguageTag = 1001;
constexpr int kAgeTag = 1002;
constexpr int kNotAllowedTag = 1003;

void finishFirstRun() {
    const auto shown = ADManager::getInstance().showFirstLoaded(
        {BannerType::StartUp, BannerType::PopupClosing, BannerType::FirstRunFallback});
    // With none of the three banners ready, a popup banner is loaded for later; the menu follows
    // in both cases.
    if (!shown) PaymentManager::getInstance().loadBanner(BannerType::Popup);
    goTo(MainScene::createScene());
}

}  // namespace

bool LanguageScene::init() {
    loadSheets(PixelFormat::RGBA4444, {"game"});
    loadSheets(PixelFormat::RGB565, {"game_background"});
    addFelt();
    popLanguage();
    return true;
}

void LanguageScene::popLanguage() {
    popups().open<LanguageLayer>(kLanguageTag, [this](Popup& popup, int) {
        popups().closeLayer(popup, PopupPresenter::Close::AtOnce);
        // Zero stands for a year not given yet.
        if (Session::getInstance().settings.year_of_birth == 0)
            popAgeScreen();
        else
            finishFirstRun();
    });
}

void LanguageScene::popAgeScreen() {
    popups().open<AgeScreenPopup>(kAgeTag, [this](AgeScreenPopup& popup, int) {
        popups().closeLayer(popup, PopupPresenter::Close::AtOnce);
        onYearChosen(popup.selectedYear());
    });
}

void LanguageScene::onYearChosen(int year) {
    // Returns before anything is stored, so the year of a child is not kept.
    if (!audienceOf(year)) return popNotAllowToPlay();
    Session& session = Session::getInstance();
    // Must come before setAudienceType, which reads the year from the session.
    session.settings.year_of_birth = year;
    session.save();
    setAudienceType();
    finishFirstRun();
}

void LanguageScene::popNotAllowToPlay() {
    popups()
        .tell(kNotAllowedTag, LanguageManager::getString("Not allow to play"))
        ->setButtonVisible(false);
}

}  // namespace tavicard
