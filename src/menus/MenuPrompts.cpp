/*
 * Decides which question or notice the main menu shows, and what each answer does. greet runs once
 * per menu and picks at most one popup: a refill, a requested video, or one of the timed prompts.
 * The timed prompts are held back by times and flags in the shared Session, which are updated as
 * soon as a prompt is chosen. The remaining methods open one popup each, and the answer leads to
 * the platform, another scene or a further popup.
 */
#include "menus/MenuPrompts.h"

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "menus/MenuPopupTags.h"
#include "menus/ThankYouScene.h"
#include "platform/ADManager.h"
#include "platform/AdvertisementPopup.h"
#include "platform/BuyManager.h"
#include "platform/Endpoints.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "widgets/Spinner.h"

namespace tavicard {
namespace {

using Close = PopupPresenter::Close;
using engine::secondsFrom;

// Fifteen minutes. An offer made 840 seconds ago still holds back the next, as the gap must be
// exceeded.
constexpr double kOfferGapSeconds = 900;
constexpr double kLoadingAdGapSeconds = 300;
constexpr double kLoadingAdSeconds = 10;
constexpr const char* kMoreAppsQuestion = "Do you want to see more apps from our company?";

const PaymentManager& platform() {
    return PaymentManager::getInstance();
}

bool isOfferDue(const Session& session) {
    return MenuRewards::hasRewardedVideo() &&
           secondsFrom(session.lastRewardGraphTime) > kOfferGapSeconds;
}

// Needs all four: no opinion given yet, no advertisement just watched, a long enough gap since the
// last question, and a session that has lasted long enough. Both spans come from the remote
// configuration.
bool isLikeQuestionDue(const Session& session) {
    return !session.settings.has_rated && !session.justWatchedAdvert &&
           secondsFrom(session.settings.ask_like_time) > session.remoteConfig.askLikeInterval &&
           secondsFrom(session.sessionStartTime) > session.remoteConfig.askLikeMinSessionTime;
}

bool isLoadingAdDue(const Session& session) {
    return !platform().isTrackingEnabled() && !session.justWatchedAdvert &&
           secondsFrom(session.lastLoadingAdTime) > kLoadingAdGapSeconds;
}

std::string blogArticle() {
    // Both Chinese scripts share one article, and every other language gets the English one.
    const Settings::Language language = Session::getInstance().settings.language;
    const bool chinese = language == Settings::Language::SimplifiedChinese ||
                         language == Settings::Language::TraditionalChinese;
    return Endpoints::getInstance().blogHost +
           (chinese ? "/2019/07/21-21.html"
                    : "/2019/07/how-to-win-at-blackjack-card-counting.html");
}

}  // namespace

MenuPrompts::MenuPrompts(Widget& menu, PopupPresenter& popups, MenuRewards& rewards)
    : menu_(menu), popups_(popups), rewards_(rewards) {}

void MenuPrompts::greet(bool videoRequested) {
    Session& session = Session::getInstance();
    // The order is the priority. A requested video that is not available falls through to the
    // timed prompts, and these wait until the menu has been shown once in this session.
    if (MenuRewards::needsRefill())
        rewards_.popRefill();
    else if (videoRequested && MenuRewards::hasRewardedVideo())
        MenuRewards::playVideo();
    else if (session.mainSceneShown)
        popTimedPrompt();

    ADManager::getInstance().checkAndLoadVideoAds();
    BuyManager::getInstance().setUp();
    // Both flags change only after the choice above has read them. Set earlier, mainSceneShown
    // would let a timed prompt appear on the first visit. Clearing justWatchedAdvert limits its
    // effect to one greeting.
    session.mainSceneShown = true;
    session.justWatchedAdvert = false;
}

void MenuPrompts::popTimedPrompt() {
    Session& session = Session::getInstance();
    // The first prompt that is due wins. The others keep their old times, so they can still be due
    // at the next visit.
    if (isOfferDue(session)) {
        rewards_.popAskRewardGraph();
        session.lastRewardGraphTime = engine::now();
    } else if (isLikeQuestionDue(session)) {
        popAskLike();
        // Noted when the question is asked, not when it is answered, so a player who ignores it
        // also gets the full gap.
        session.settings.ask_like_time = engine::now();
        session.save();
    } else if (isLoadingAdDue(session)) {
        popLoadingAD();
        session.lastLoadingAdTime = engine::now();
    }
}

void MenuPrompts::popAskLike() {
    const auto onAnswer = [this](Popup& question, int button) {
        popups_.closeLayer(question, Close::AtOnceUndimmed);
        // Every button but Yes counts as a dislike and leads to the feedback question, which can
        // itself be refused.
        if (button == PopupSprite::kYes)
            popAskRateUs();
        else
            popAskFeedback();
    };
    popups_.open<PopupSprite>(menuPopup::kLike, onAnswer, PopupSprite::Mode::YesNo,
                              LanguageManager::getString("Do you like this game?"));
}

void MenuPrompts::popAskRateUs() {
    askForOpinion(menuPopup::kRateUs, "Would you mind to rate us on the Store?",
                  [] { platform().rateUs(); });
}

void MenuPrompts::popAskFeedback() {
    askForOpinion(
        menuPopup::kQuestion, "Would you mind to tell us how we could improve this app?",
        [] { platform().feedback(LanguageManager::getString("Suggestions on Tavicard")); });
}

// Whoever has given an opinion is never asked for one again.
void MenuPrompts::askForOpinion(int tag, std::string_view question, std::function<void()> give) {
    // Runs for Yes alone; a refusal leaves has_rated as it was, so the like question may return.
    // The flag is saved before give hands over to the platform, so it is kept even if the player
    // does not come back. Rating and feedback both set it.
    const auto onYes = [give = std::move(give)] {
        Session& session = Session::getInstance();
        session.settings.has_rated = true;
        session.save();
        give();
    };
    popups_.ask(tag, LanguageManager::getString(question), onYes, {}, Close::AtOnceUndimmed);
}

void MenuPrompts::popLoadingAD() {
    PopupSprite* notice =
        popups_.tell(menuPopup::kLoadingAd, LanguageManager::getString("Loading AD iPhone"));
    // Without a notice there is nothing to scale the spinner by or to close later.
    if (!notice) return;
    // The timeout takes the notice away, so the player gets no button for it.
    notice->setButtonVisible(false);
    // It keeps its place on the panel where the screen's shape makes that smaller.
    Spinner spinner(
        menu_, {.position = {0, -350 * notice->fittingScale()}, .z = menuPopup::kSpinnerDepth});
    spinner.show();
    // The closure keeps its own copy of the spinner, as the local one ends with this method. It is
    // mutable so that hide can be called on that copy.
    const auto onTimeout = [this, notice, spinner]() mutable {
        popups_.closeLayer(*notice);
        spinner.hide();
    };
    // Run by the menu and not by the notice, which the action itself closes.
    menu_.runAction(
        actions::sequence({actions::delay(kLoadingAdSeconds), actions::call(onTimeout)}));
}

void MenuPrompts::popAskOpenLink() {
    popups_.ask(menuPopup::kQuestion,
                LanguageManager::getString("Do you want to open external link?"),
                [] { platform().openLink(blogArticle()); });
}

void MenuPrompts::popAskQuit() {
    popups_.ask(menuPopup::kQuit, LanguageManager::getString("Do you confirm to quit?"),
                [] { goTo(ThankYouScene::createScene()); });
}

void MenuPrompts::popAskMoreApps() {
    popups_.ask(menuPopup::kQuestion, LanguageManager::getString(kMoreAppsQuestion),
                [] { platform().showMore(); });
}

void MenuPrompts::popAskUpgrade() {
    popups_.ask(menuPopup::kUpgrade, LanguageManager::getString(kMoreAppsQuestion), {});
}

void MenuPrompts::popAskAdvertisement() {
    // Closed at once because popAdvertisement opens the next popup straight after.
    popups_.ask(
        menuPopup::kQuestion, LanguageManager::getString("Do you want to watch advertisement?"),
        [this] { popAdvertisement(); }, {}, Close::AtOnceUndimmed);
}

void MenuPrompts::popAdvertisement() {
    auto* shown = popups_.open<AdvertisementPopup>(
        menuPopup::kAdvertisement, [this](Popup& popup, int button) {
            popups_.closeLayer(popup);
            // The popup is closed first, and a video follows only if that was the button pressed.
            if (button == AdvertisementPopup::kRewardedVideo) MenuRewards::playVideo();
        });
    // The player agreed to this advertisement, so the interval is set aside for this popup alone.
    if (shown) shown->ignoreInterstitialInterval = true;
}

}  // namespace tavicard
