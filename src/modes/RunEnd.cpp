/*
 * Takes a finished run from publishing its score to the main menu. `publish` shows the spinner
 * while the publisher works, and the outcome then picks congratulations, the network message or
 * neither. Both popups go on to `popAdvertisement` once they are answered, so the three branches
 * meet there.
 */
#include "modes/RunEnd.h"

#include "bridge/PaymentManager.h"
#include "modes/WayHome.h"
#include "platform/AdvertisementPopup.h"
#include "platform/Leaderboard.h"
#include "state/LanguageManager.h"
#include "state/Session.h"

namespace tavicard {
namespace {

using Close = PopupPresenter::Close;
using Outcome = ScorePublisher::Outcome;

// Above the cards, the dimmer and any popup that is still open.
constexpr int kSpinnerDepth = 6;

}  // namespace

RunEnd::RunEnd(Widget& screen, PopupPresenter& popups, Tags tags)
    : popups_(popups), tags_(tags), spinner_(screen, {.z = kSpinnerDepth}) {}

void RunEnd::publishBalance() {
    Session& session = Session::getInstance();
    // The score is stored in the session first, and the entry is filled from that copy.
    session.balanceScore = session.userScore(session.player.balance);
    publish({.gameId = TABLE_GAME_ID, .score = session.balanceScore, .overwrite = true},
            CongratulationsPopup::Mode::Balance);
}

void RunEnd::publishGrade(int gameId, int levelIndex, int grade, double finishTime) {
    Session& session = Session::getInstance();
    session.lastScore = session.userScore(grade, finishTime);
    // The level index goes into the entry's `tableSchemeId`. `overwrite` keeps its default, false,
    // unlike for the balance.
    publish({gameId, levelIndex, session.lastScore}, CongratulationsPopup::Mode::Time);
}

void RunEnd::publish(ScorePublisher::Entry entry, CongratulationsPopup::Mode mode) {
    spinner_.show();
    // The callback can hold `this` because `publisher_` is a member: it is destroyed with this
    // object and abandons its work.
    publisher_.publish(std::move(entry), [this, mode](Outcome outcome) {
        spinner_.hide();
        // Read when the outcome arrives. With the setting off, a network problem is passed over in
        // silence and goes to the advertisement, as an unplaced score does.
        const bool tellsOfProblems = Session::getInstance().settings.should_ask_network_error;
        if (outcome == Outcome::Published)
            popCongratulations(mode);
        else if (outcome == Outcome::NetworkProblem && tellsOfProblems)
            popNetworkProblem();
        else
            popAdvertisement();
    });
}

void RunEnd::popCongratulations(CongratulationsPopup::Mode mode) {
    const auto popup = CongratulationsPopup::create();
    popup->setMode(mode);
    popups_.present(tags_.congratulations, popup, [this](Popup& shown, int) {
        popups_.closeLayer(shown, Close::AtOnce);
        popAdvertisement();
    });
}

void RunEnd::popNetworkProblem() {
    const auto popup = PopupSprite::create(PopupSprite::Mode::OneButton,
                                           LanguageManager::getString("Network problem message"));
    popup->setCheckboxMessage(LanguageManager::getString("Don't prompt again"));
    popup->setCheckboxVisible(true);
    popups_.present(tags_.networkProblem, popup, [this](PopupSprite& shown, int) {
        Session& session = Session::getInstance();
        // The checkbox says not to prompt again, so it is stored inverted: ticked gives false. It
        // is read and saved before the popup closes.
        session.settings.should_ask_network_error = !shown.checkboxSelected;
        session.save();
        popups_.closeLayer(shown, Close::AtOnce);
        popAdvertisement();
    });
}

void RunEnd::popAdvertisement() {
    PaymentManager::getInstance().hideBanner();
    popups_.open<AdvertisementPopup>(tags_.advertisement, [this](Popup& shown, int button) {
        popups_.closeLayer(shown);
        // The argument is true only for the rewarded video button; any other button goes home with
        // false.
        returnToMainMenu(button == AdvertisementPopup::kRewardedVideo);
    });
}

}  // namespace tavicard
