/*
 * Shows one board: money for the table game and the records, times with medals for other games.
 * setTrophy picks the board before the popup enters. onEnter empties the shared score lists and
 * hands over to BoardPopup; makeRow supplies an empty row and fillRow writes one entry into it.
 */
#include "social/WorldLeaderboardPopup.h"

#include "platform/ScoreManager.h"
#include "social/ResultPlayerSprite.h"
#include "state/Utils.h"

namespace tavicard {

WorldLeaderboardPopup* WorldLeaderboardPopup::open(PopupPresenter& popups, int tag, int gameId,
                                                   int tableSchemeId, Training::Level level) {
    const auto popup = create();
    popup->setTrophy(gameId, tableSchemeId, level);
    return popups.present(tag, popup, popups.closer());
}

bool WorldLeaderboardPopup::init() {
    loadSheets(PixelFormat::RGBA4444, {"popup", "leaderboard", "medal", "spin"});
    loadSheets(PixelFormat::RGBA8888, {"leaderboard_transparent"});
    addTitle("leaderboard_title.png");
    addPanel();
    addBackButton();
    addBoard();
    return true;
}

void WorldLeaderboardPopup::setTrophy(int gameId, int tableSchemeId, Training::Level level) {
    setBoard(gameId, tableSchemeId);
    level_ = level;
}

void WorldLeaderboardPopup::onEnter() {
    // A board that fails to load shows no rows rather than another board's.
    ScoreManager::getInstance().scoreLists = {};
    ScoreManager::getInstance().balanceLists = {};
    // Comes after the clearing, so that the base class does not start with the previous board's
    // lists.
    BoardPopup::onEnter();
}

std::shared_ptr<Node> WorldLeaderboardPopup::makeRow() const {
    return make<ResultPlayerSprite>();
}

void WorldLeaderboardPopup::fillRow(Node& node, const Score& entry, int rank) const {
    // The cast holds as long as makeRow makes nothing but ResultPlayerSprite.
    auto& row = static_cast<ResultPlayerSprite&>(node);
    row.setRank(rank);
    row.setName(entry.name);
    row.setOccupation(Utils::stringFromLocalTime(entry.published_at));

    if (entry.avatar_mode == Player::AvatarMode::BuiltIn)
        row.setAvatarIndex(entry.avatar_index);
    else
        row.setAvatarUrl(entry.getSignature(), entry.picture_url);

    if (gameId() == TABLE_GAME_ID || gameId() == RECORD_GAME_ID) {
        // Only the records ask for a sign; a table balance goes without one.
        row.setBalance(entry.score, false, gameId() == RECORD_GAME_ID);
    } else {
        // On a trainer's board the score holds a grade's number rather than money, and the time is
        // kept in finish_time.
        const auto grade = static_cast<GradeSystem::Grade>(Utils::intFromInt64(entry.score));
        row.setFinishTime(entry.finish_time, grade, level_);
    }
}

}  // namespace tavicard
