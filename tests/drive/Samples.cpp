/*
 * Fills widgets and stores with made-up content, so that screens which depend on a game in
 * progress have something to show. Some functions return a finished widget, while the `supply`
 * ones change the session or the server's store and must run before the screen that reads them is
 * built.
 */
#include "drive/Samples.h"

#include "engine/io/Files.h"
#include "social/BuyChipsPopup.h"
#include "social/LeaderboardLayer.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "table/PlayerSprite.h"
#include "widgets/PopupLayer.h"

namespace drive {

using namespace tavicard;

std::shared_ptr<Node> sampleQuestion() {
    return PopupLayer::create(PopupLayer::Mode::YesNo, LanguageManager::getString("Reward info"));
}

std::shared_ptr<Node> sampleSeat() {
    const auto seat = PlayerSprite::create();
    seat->setBet(12'500);
    seat->setBorderVisible(true);
    return seat;
}

std::shared_ptr<Node> sampleRecordBoard() {
    const auto board = LeaderboardLayer::create(LeaderboardLayer::ButtonMode::Next);
    board->sharedFolder = engine::files().writablePath();
    return board;
}

std::shared_ptr<Node> sampleShopWithFreeRow() {
    // This changes the shared session and is not put back, so the row stays enabled after the
    // popup has gone.
    Session::getInstance().settings.freeChipsRowHidden = false;
    return BuyChipsPopup::create();
}

void supplyLastScore() {
    Session& session = Session::getInstance();
    // A score of 0 counts as no game played, so a real result is kept.
    if (session.lastScore.score == 0) session.lastScore = session.userScore(1'250'000);
}

void supplyRecords(server::ScoreStore& store) {
    constexpr server::BoardKey kRecords{RECORD_GAME_ID, 0};
    // Stops when the board has entries, so opening it twice does not add the names again.
    if (!store.board(kRecords).back().empty()) return;
    server::Entry entry{.score = 48'000'000};
    for (const char* name : {"Maggie", "小明", "Ravi", "Joy", "Putri", "Tom", "Ana"}) {
        entry.name = name;
        store.addScore({kRecords, entry});
        // Halving gives seven different scores in falling order, from 48,000,000 for the first
        // name to 750,000 for the last. The avatars move on by three each time.
        entry.score /= 2;
        entry.avatarIndex += 3;
    }
}

}  // namespace drive
