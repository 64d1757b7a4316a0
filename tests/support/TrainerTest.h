#pragma once

#include "support/GameTest.h"

namespace support {

/// The steps that the play-throughs of all three trainers share. A level is an index: 0 for easy to
/// 4 for legendary.
class TrainerTest : public GameTest {
protected:
    struct Trainer {
        const char* menuButton;
        const char* chooser;  ///< The classes of its two screens.
        const char* scene;
        int gameId;
    };

    static constexpr int kLevels = 5;

    explicit TrainerTest(Trainer trainer) : trainer_(trainer) {}

    /// Launches the game anew, and goes through the main menu to the trainer's levels.
    void openChooser(engine::Size screen = kUsualScreen);
    void startLevel(int level, engine::Size screen = kUsualScreen);
    /// The same for the custom level; `options` are the pictures to press in its popup.
    void startCustomLevel(std::initializer_list<const char*> options);

    /// Opens the side menu and presses one of its buttons.
    void pressInSideMenu(std::string_view button);
    /// Both answer the question with yes.
    void quitRun();
    void restartRun();
    /// Lets that much time pass in one frame.
    void skip(double seconds);

    bool showsReview() const { return shows("results_title"); }
    /// From the review of a run without a mistake to the end: checks the stamp and the bonus, then
    /// the balance and the medal after a new launch, and the row on the server.
    void collectGold(int level);
    /// From the review of a run that gets no grade to the main menu: checks that nothing was paid
    /// or published.
    void leaveUngraded();
    /// From the results page on.
    void publishAndLeave();

    /// The last 24 hours of the trainer's board.
    std::vector<server::Entry> board(int level);
    static std::int64_t balance();

private:
    Trainer trainer_;
};

}  // namespace support
