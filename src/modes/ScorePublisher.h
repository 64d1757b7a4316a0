#pragma once

#include <functional>

#include "engine/core/Events.h"
#include "state/Score.h"

namespace tavicard {

/// Reads a board, and publishes a score that earns a place on it. Each of the two requests is
/// tried three times. Destroying the publisher abandons its work.
class ScorePublisher {
public:
    struct Entry {
        int gameId = 0;
        int tableSchemeId = 0;
        Score score;
        /// The board keeps one row for each player, so it is read in this player's name and the
        /// score replaces the earlier one.
        bool overwrite = false;
    };
    enum class Outcome { Published, Unplaced, NetworkProblem };

    /// `onDone` is called once, in a later frame.
    void publish(Entry entry, std::function<void(Outcome)> onDone);

private:
    using Step = void (ScorePublisher::*)();

    void request(const char* answerEvent, Step send, Step onSuccess);
    void sendRefresh();
    void sendScore();
    void onScoresUpdated();
    void onScorePublished() { onDone_(Outcome::Published); }

    Entry entry_;
    std::function<void(Outcome)> onDone_;
    engine::Subscription answer_;
    int failures_ = 0;
};

}  // namespace tavicard
