#pragma once

#include "menus/MenuPrompts.h"
#include "widgets/PlayerTopSprite.h"
#include "widgets/Screen.h"
#include "widgets/Spinner.h"

namespace tavicard {

class CouponPrompt;

/// The hub of the game: the four modes, and the popups behind the bottom buttons.
class MainScene : public Screen {
public:
    enum class StartTag { Nothing, RewardedVideo };
    /// Those from `Gift` on have no place in the rows at present.
    enum class BottomItem {
        Profile,
        Settings,
        Leaderboard,
        Shop,
        Video,
        Share,
        Link,
        Privacy,
        Gift,
        Feedback,
        RateUs,
        Coupon,
        Upgrade,
    };

    static std::shared_ptr<Scene> createScene(StartTag startTag = StartTag::Nothing) {
        return Scene::with<MainScene>(startTag);
    }
    static std::shared_ptr<MainScene> create() { return make<MainScene>(StartTag::Nothing); }
    explicit MainScene(StartTag startTag);

    bool init() override;

    void onBottomButton(BottomItem item);
    void popProfile();
    void popSettings();
    void popWorldLeaderboard(int tableSchemeId);
    void popBuyChips();
    /// Adds a second cat, which offers an advertisement. The menu has none at present.
    void setUpPotatoButton();
    void updatePlayerTop() { playerTop_->showUser(); }
    /// Shows the language and the video on offer as they are now.
    void updateMenu();
    /// Both of these.
    void updateScreen();

    MenuRewards& rewards() { return rewards_; }
    MenuPrompts& prompts() { return prompts_; }

protected:
    void onEnter() override;
    void onKeyReleased(KeyCode key) override;

private:
    void setUpPlayerTop();
    void setUpBottomMenu();
    std::shared_ptr<Button> makeBottomButton(const char* name, BottomItem item);
    void setUpCat();
    void setUpModeButtons();
    void setUpCoupons();
    void showNewBalance();

    StartTag startTag_;
    MenuRewards rewards_;
    MenuPrompts prompts_;
    Spinner spinner_;
    CouponPrompt* couponPrompt_ = nullptr;
    PlayerTopSprite* playerTop_ = nullptr;
    std::vector<Button*> modeButtons_;
    Button* videoButton_ = nullptr;
    Node* cat_ = nullptr;  ///< Squat screens have no room for it.
};

}  // namespace tavicard
