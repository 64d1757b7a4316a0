#include "modes/CongratulationsPopup.h"

#include "platform/ScoreManager.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

constexpr std::array<const char*, kPeriodCount> kPeriodKeys{" in last 24 hours", " in last 7 days",
                                                            " in last 30 days"};

std::string rankLines(int gameId, const Score& score) {
    if (score.score < 1) return {};
    const Ranks ranks = ScoreManager::getInstance().computeUserRank(gameId, score);
    std::string lines;
    for (std::size_t period = 0; period < kPeriodCount; ++period) {
        if (ranks[period] < 1) continue;
        lines += LanguageManager::getString("\nRank no.") + std::to_string(ranks[period]) +
                 LanguageManager::getString(kPeriodKeys[period]);
    }
    return lines;
}

std::string timeText(const Score& score) {
    // The trainers' boards are held in the same lists as the record board.
    return LanguageManager::getString("Your time") + Utils::stringFromSecond(score.finish_time) +
           rankLines(RECORD_GAME_ID, score) + "\n\n";
}

std::string balanceText(const Score& score) {
    return LanguageManager::getString("Your balance ") + Utils::convertToDollar(score.score) +
           rankLines(TABLE_GAME_ID, score);
}

}  // namespace

bool CongratulationsPopup::init() {
    loadSheets(PixelFormat::RGBA4444, {"congratulations", "popup"});
    addTitle("congratulations_title.png");
    addPanel();
    addNextButton();
    label_ = addLabel("", {kTextFont, 40, {559, 712}}, {});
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
