/*
 * Builds a popup with one label whose text follows the mode. init creates the label before it
 * first calls setMode, which writes through it, so an owner may set the mode only after init. Time
 * takes lastScore and the record board; the other modes take balanceScore and the table board.
 */
#include "modes/CongratulationsPopup.h"

#include "platform/Leaderboard.h"
#include "social/RankLines.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

// A score of zero or less gets no rank lines.
std::string ranksOf(int gameId, const Score& score) {
    return score.score > 0 ? rankLines(gameId, score) : "";
}

std::string timeText(const Score& score) {
    // The trainers' boards are held in the same lists as the record board.
    return LanguageManager::getString("Your time") + Utils::stringFromSecond(score.finish_time) +
           ranksOf(RECORD_GAME_ID, score) + "\n\n";
}

std::string balanceText(const Score& score) {
    return LanguageManager::getString("Your balance ") + Utils::convertToDollar(score.score) +
           ranksOf(TABLE_GAME_ID, score);
}

}  // namespace

bool CongratulationsPopup::init() {
    loadSheets(PixelFormat::RGBA4444, {"congratulations", "popup"});
    addTitle("congratulations_title.png");
    addPanel();
    addNextButton();
    label_ = addLabel("", {kTextFont, 40, {559, 712}}, {});
    // Shows the balance until the owner sets another mode.
    setMode(Mode::Unset);
    AudioManager::getInstance().playEffect("kids_congratulations.mp3");
    return true;
}

void CongratulationsPopup::setMode(Mode mode) {
    const Session& session = Session::getInstance();
    label_->setString(mode == Mode::Time ? timeText(session.lastScore)
                                         : balanceText(session.balanceScore));
}

}  // namespace tavicard
