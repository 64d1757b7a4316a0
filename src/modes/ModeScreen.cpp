/*
 * Gives a run its shared frame and a single way to end. The exit button asks first, and a yes goes
 * to `processGameOver`, which calls the mode's `stopPlay` and then `onRunEnded`. `addFrame` has to
 * run before `scoreLabel` is used, because it creates that label.
 */
#include "modes/ModeScreen.h"

#include <utility>

#include "bridge/PaymentManager.h"
#include "state/LanguageManager.h"
#include "state/Utils.h"

namespace tavicard {

ModeScreen::ModeScreen(Tags tags)
    : quitQuestionTag_(tags.quitQuestion), runEnd_(*this, popups(), tags.end) {
    loadSheets(PixelFormat::RGBA4444,
               {"results", "cards", "spin", "game", "basic_strategy", "popup"});
    loadSheets(PixelFormat::RGB565, {"game_background"});
}

void ModeScreen::addFrame(std::function<void()> onRestartButton) {
    scoreLabel_ =
        addChild(ScoreLabel::create(), {-10, visibleArea().top() - ScoreLabel::kHeight}, 1);
    addSideMenu(std::move(onRestartButton));
    // A squat screen has no room below the buttons.
    if (!Utils::is4To3()) PaymentManager::getInstance().showBanner(BannerType::Scene);
}

void ModeScreen::addSideMenu(std::function<void()> onRestartButton) {
    std::vector<SideMenu::Entry> entries;
    // An empty function leaves the restart entry out, and the exit button is then the only one in
    // the drawer.
    if (onRestartButton) {
        entries.push_back({"restart_button", [this, restart = std::move(onRestartButton)] {
                               // `ended_` is read at the press, not when the menu is built.
                               if (!ended_) restart();
                           }});
    }
    entries.push_back({"exit_button", [this] { popAskQuit(); }});

    sideMenu_ = addChild(make<SideMenu>(entries), {visibleArea().right(), kControlRow}, 1);
    sideMenu_->onMoved = [this] { onSideMenuMoved(); };
    popups().onClosing = [this] { sideMenu_->closeAtOnce(); };
}

Button* ModeScreen::addInfoButton(std::function<void()> onPress, float y) {
    return addButton(
        {.name = "info_button", .size = {70, 70}, .clicks = false},
        [onPress = std::move(onPress)](Node*) { onPress(); }, {visibleArea().left() + 45, y}, 1);
}

void ModeScreen::popAskQuit() {
    if (ended_) return;
    popups().ask(
        quitQuestionTag_, LanguageManager::getString("Do you confirm to quit?"),
        [this] { processGameOver(); }, {}, PopupPresenter::Close::AtOnce);
}

void ModeScreen::processGameOver() {
    // `exchange` sets the flag and returns its old value, so a second call stops here, even one
    // that comes from inside `stopPlay`.
    if (std::exchange(ended_, true)) return;
    stopPlay();
    onRunEnded();
}

}  // namespace tavicard
