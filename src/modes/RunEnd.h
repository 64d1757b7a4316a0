#pragma once

#include "modes/CongratulationsPopup.h"
#include "modes/ScorePublisher.h"
#include "widgets/PopupPresenter.h"
#include "widgets/Spinner.h"

namespace tavicard {

/// The last stretch of every mode: publishing, then congratulations or the network's problem, then
/// the advertisement, whose button leads to the main menu.
class RunEnd {
public:
    struct Tags {
        int advertisement;
        int congratulations;
        int networkProblem;
    };

    RunEnd(Widget& screen, PopupPresenter& popups, Tags tags);

    // Each of these three leads all the way home.

    /// Publishes the user's balance as the session has it.
    void publishBalance();
    void publishGrade(int gameId, int levelIndex, int grade, double finishTime);
    void popAdvertisement();

private:
    void publish(ScorePublisher::Entry entry, CongratulationsPopup::Mode mode);
    void popCongratulations(CongratulationsPopup::Mode mode);
    void popNetworkProblem();

    PopupPresenter& popups_;
    Tags tags_;
    Spinner spinner_;
    ScorePublisher publisher_;
};

}  // namespace tavicard
