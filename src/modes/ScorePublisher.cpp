/*
 * Publishes a score in two steps that both run through `request`: it refreshes the board and then,
 * if the score earns a place, sends it. The two steps share one subscription and one failure
 * count, so a publisher handles one entry at a time.
 */
#include "modes/ScorePublisher.h"

#include "platform/ResultEvent.h"
#include "platform/ScoreManager.h"
#include "state/Session.h"

namespace tavicard {
namespace {

constexpr int kMostTries = 3;

const std::string& signature() {
    return Session::getInstance().settings.player_signature;
}

}  // namespace

void ScorePublisher::publish(Entry entry, std::function<void(Outcome)> onDone) {
    entry_ = std::move(entry);
    onDone_ = std::move(onDone);
    request(ScoreManager::ON_SCORES_UPDATED, &ScorePublisher::sendRefresh,
            &ScorePublisher::onScoresUpdated);
}

void ScorePublisher::request(const char* answerEvent, Step send, Step onSuccess) {
    // Starts again for each request, so failed refreshes do not use up the tries for sending the
    // score.
    failures_ = 0;
    answer_ = engine::listen(answerEvent, [this, send, onSuccess](const engine::Event& event) {
        // The first and second failures send again; the third makes the count 3 and falls through
        // to `NetworkProblem`.
        if (!succeeded(event) && ++failures_ < kMostTries) return (this->*send)();
        // Dropped before the next step, which may store a new subscription in `answer_`; a later
        // reset would cancel that one.
        answer_.reset();
        if (succeeded(event))
            (this->*onSuccess)();
        else
            onDone_(Outcome::NetworkProblem);
    });
    (this->*send)();
}

void ScorePublisher::sendRefresh() {
    ScoreManager::getInstance().refresh(entry_.gameId, entry_.tableSchemeId,
                                        entry_.overwrite ? signature() : "");
}

void ScorePublisher::sendScore() {
    ScoreManager::getInstance().publishScore(entry_.gameId, entry_.tableSchemeId, entry_.score,
                                             signature(), entry_.overwrite);
}

void ScorePublisher::onScoresUpdated() {
    const Ranks ranks = ScoreManager::getInstance().computeUserRank(entry_.gameId, entry_.score);
    // A 24-hour rank of 0 or less, or a score of 0 or less, ends the work without sending
    // anything.
    if (ranks[indexOf(LeaderboardPeriod::Last24Hours)] <= 0 || entry_.score.score <= 0)
        return onDone_(Outcome::Unplaced);
    request(ScoreManager::ON_SCORE_PUBLISHED, &ScorePublisher::sendScore,
            &ScorePublisher::onScorePublished);
}

}  // namespace tavicard
