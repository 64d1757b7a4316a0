/*
 * Builds the screen where a player picks a trainer's level, and starts that trainer. `init` hangs
 * the level buttons, cups and medals as three columns under one widget, so that `fitToScreen` can
 * scale or shift them together. A level button leads to `onLevelButton`, which compares the fee
 * with the session's balance and then reports the shortfall, asks for the custom options or calls
 * `start`.
 */
#include "modes/LevelChooser.h"

#include <algorithm>
#include <array>

#include "modes/TrainerTraits.h"
#include "modes/WayHome.h"
#include "social/BuyChipsPopup.h"
#include "social/WorldLeaderboardPopup.h"
#include "state/AudioManager.h"
#include "state/LanguageManager.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "state/Utils.h"

namespace tavicard {
namespace {

using Grade = GradeSystem::Grade;

enum PopupTag { kShopTag, kCustomLevelTag, kNotEnoughBalanceTag, kLeaderboardTag };

struct LevelEntry {
    const char* button;
    std::int64_t entryFee;
};

// The order must match `LevelChooser::Level`: `addLevels` turns a position into a level, and
// `onLevelButton` uses the level as an index. With a fee of 0 only a negative balance is turned
// away.
constexpr std::array<LevelEntry, LevelChooser::kRankedLevels + 1> kLevels{{
    {"easy_button", 0},
    {"medium_button", 0},
    {"hard_button", 0},
    {"expert_button", 0},
    {"legendary_button", 0},
    {"custom_button", 0},
}};

// Level indexes count from 0 and `Training::Level` from 1, so index 2 gives value 3.
Training::Level trainingLevelAt(int levelIndex) {
    return static_cast<Training::Level>(levelIndex + 1);
}

/// One item beside each ranked level. A hidden one holds the custom level's place.
MenuItems besideRankedLevels(const std::function<std::shared_ptr<MenuItem>(int)>& makeItem) {
    MenuItems items;
    for (int index = 0; index < LevelChooser::kRankedLevels; ++index)
        items.push_back(makeItem(index));
    // Index 0 is just a valid argument here. The extra item brings the column to six, as many as
    // there are level buttons.
    items.emplace_back(makeItem(0))->setVisible(false);
    return items;
}

float cupColumnX() {
    return Utils::heightToWidthGreaterThan2() ? 240 : 260;
}

/// Keeps the rows between the header and the back button, and the cups inside the right edge.
void fitToScreen(Widget& rows) {
    constexpr float kRowsHeight = 712;
    constexpr float kHeaderAndBackButton = 280;
    constexpr float kCupReach = 45;

    const Rect area = visibleArea();
    // A visible height of 920 leaves 640 of room, so the rows shrink to 640 / 712, about 0.9, and
    // move down by 30.
    const float room = area.size.height - kHeaderAndBackButton;
    if (room < kRowsHeight) {
        rows.setScale(room / kRowsHeight);
        rows.setPosition({0, -30});
    } else {
        // Moves the rows only to the left, never to the right. With the cups at 260, a right edge
        // at 290 gives 290 - 260 - 45 = -15, while one at 320 gives 15 and so 0.
        rows.setPosition({std::min(0.F, area.right() - cupColumnX() - kCupReach), 0});
    }
}

}  // namespace

bool LevelChooser::init() {
    loadSheets(PixelFormat::RGB565, {"main", "avatars"});
    loadSheets(PixelFormat::RGBA4444, {"main_transparent", "cat", "select_level_4444",
                                       "purple_spinner", "popup", "buttons", "medal"});
    addBackground("main_background.png");
    playerTop_ = PlayerTopSprite::addTo(*this, [this](Node*) { popBuyChips(); });
    Widget& rows = *addChild(make<Widget>(), {}, 1);
    addLevels(rows);
    addCups(rows);
    addMedals(rows);
    fitToScreen(rows);
    // Added to the screen and not to `rows`, so it keeps its size and its distance from the bottom
    // edge when the rows are scaled.
    addButton({"back_button"}, [](Node*) { returnToMainMenu(); }, {0, visibleArea().bottom() + 80});
    AudioManager::playMusicIfOn();
    return true;
}

void LevelChooser::addLevels(Widget& rows) {
    MenuItems buttons;
    for (const LevelEntry& entry : kLevels) {
        // Read before the button is pushed, so the first entry gets 0, which is `Easy`.
        const auto level = static_cast<Level>(buttons.size());
        buttons.push_back(makeButton({.name = entry.button, .translated = true},
                                     [this, level](Node*) { onLevelButton(level); }));
    }
    rows.addColumn(buttons, 8, {0, 26});
}

void LevelChooser::addCups(Widget& rows) {
    const auto makeCup = [this](int index) {
        return makeButton({"cup_button"}, [this, index](Node*) { popWorldLeaderboard(index); });
    };
    rows.addColumn(besideRankedLevels(makeCup), 38, {cupColumnX(), 26});
}

void LevelChooser::addMedals(Widget& rows) {
    rows.addColumn(besideRankedLevels([this](int index) { return makeMedal(index); }), 18.2F,
                   {136, 16});
}

std::shared_ptr<MenuItem> LevelChooser::makeMedal(int levelIndex) const {
    const Grade grade = PlayerManager::getInstance().getGrade(trainer_.type, levelIndex);
    // Relies on the grades from `Bronze` to `Gold` being consecutive. Any grade outside that range
    // counts as not earned.
    const bool earned = grade >= Grade::Bronze && grade <= Grade::Gold;
    // An unearned medal is still built, with the bronze picture, and then hidden, so that the
    // medals below it keep their places.
    const std::string picture =
        "medal_" + GradeSystem::stringFromGrade(earned ? grade : Grade::Bronze) + "_" +
        Training::stringFromTrainingLevel(trainingLevelAt(levelIndex)) + ".png";

    auto medal = make<engine::MenuItemSprite>(make<Sprite>(picture), nullptr, nullptr,
                                              [](Node*) { AudioManager::playClick(); });
    medal->setVisible(earned);
    return medal;
}

void LevelChooser::onLevelButton(Level level) {
    const std::int64_t fee = kLevels[static_cast<std::size_t>(level)].entryFee;
    // A balance equal to the fee is enough. The check comes first, so it holds for the custom
    // level too.
    if (Session::getInstance().player.balance < fee)
        popNotEnoughBalanceOrLevel(fee);
    else if (level == Level::Custom)
        popCustomLevel();
    else
        start(level);
}

void LevelChooser::start(Level level) const {
    // The scheme must be set before the scene is created, because the scene finds its run in the
    // session.
    trainer_.setScheme(level);
    goTo(trainer_.createScene());
}

void LevelChooser::popCustomLevel() {
    const auto onAnswer = [this](CustomLevelPopup& options, int button) {
        // Every answer closes the popup, but only a yes starts the run; any other leaves the
        // player on this screen.
        popups().closeLayer(options);
        if (options.isYes(button)) start(Level::Custom);
    };
    popups().present(kCustomLevelTag, trainer_.createCustomPopup(), onAnswer);
}

void LevelChooser::popNotEnoughBalanceOrLevel(std::int64_t fee) {
    popups().tell(kNotEnoughBalanceTag, LanguageManager::format("Not enough balance to enter",
                                                                Utils::convertToDollar(fee)));
}

void LevelChooser::popWorldLeaderboard(int levelIndex) {
    WorldLeaderboardPopup::open(popups(), kLeaderboardTag, TrainerTraits::of(trainer_.type).gameId,
                                levelIndex, trainingLevelAt(levelIndex));
}

void LevelChooser::popBuyChips() {
    AudioManager::playClick();
    BuyChipsPopup::open(popups(), kShopTag, *playerTop_);
}

}  // namespace tavicard
