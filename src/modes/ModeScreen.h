#pragma once

#include "modes/RunEnd.h"
#include "modes/ScoreLabel.h"
#include "modes/SideMenu.h"
#include "widgets/Screen.h"

namespace tavicard {

/// The base of the table game and the trainers. One screen is one run, and a run ends once.
///
/// A mode's `init` calls `addFelt`, adds its own things and then calls `addFrame`. The sheets that
/// all modes draw from are loaded already.
class ModeScreen : public Screen {
public:
    struct Tags {
        int quitQuestion;
        RunEnd::Tags end;
    };

protected:
    /// The height of the info button, the result icons and the side menu.
    static constexpr float kControlRow = -228;
    /// For a mode's `scheduleUpdate`.
    static constexpr int kUpdatePriority = -2;

    explicit ModeScreen(Tags tags);

    /// Adds the score label and the side menu, and asks for the banner advertisement. With
    /// `onRestartButton` the side menu has that button too; it is dead once the run has ended.
    virtual void addFrame(std::function<void()> onRestartButton = {});
    /// A round "i" at the left edge, which plays no click.
    Button* addInfoButton(std::function<void()> onPress, float y = kControlRow);

    ScoreLabel& scoreLabel() { return *scoreLabel_; }
    bool isSideMenuOpen() const { return sideMenu_ && sideMenu_->isOpen(); }
    /// The side menu has opened or closed. Every popup that closes closes it too.
    virtual void onSideMenuMoved() {}

    /// What the exit button does. Yes ends the run.
    void popAskQuit();
    /// Ends the run, unless it has ended: first `stopPlay`, then `onRunEnded`.
    void processGameOver();
    bool hasEnded() const { return ended_; }

    /// Stops whatever of the run still moves or takes answers.
    virtual void stopPlay() = 0;
    /// Sets out on a road that leads into `runEnd`.
    virtual void onRunEnded() = 0;
    RunEnd& runEnd() { return runEnd_; }

private:
    void addSideMenu(std::function<void()> onRestartButton);

    int quitQuestionTag_;
    RunEnd runEnd_;
    ScoreLabel* scoreLabel_ = nullptr;
    SideMenu* sideMenu_ = nullptr;
    bool ended_ = false;
};

}  // namespace tavicard
