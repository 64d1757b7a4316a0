/*
 * Builds the sheets for the start, the main menu, the header bar, the level chooser and the
 * animations. Fixed pictures are listed as Plain or Worded lines, and Sheet gives them their
 * endings and languages. Levels and animation frames are looped over instead, with names put
 * together from a prefix and an index or from the level's name. menuSheets returns the results as
 * one list.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Levels.h"
#include "catalogue/Sizes.h"
#include "painters/Brand.h"
#include "painters/Cats.h"
#include "painters/Furniture.h"
#include "painters/Plates.h"

namespace pictures {
namespace {

using enum Copies;

Sheet mainMenu() {
    constexpr Size kMode{480, 112};
    // Off gives a single copy that still has an ending, so "gift_button" becomes
    // "gift_button_off.png" and there is no "_on" to go with it.
    const std::vector<Plain> plain{
        {"profile_button", kRound, Off, iconButton(icons::kPerson)},
        {"settings_button", kRound, Off, iconButton(icons::kGear)},
        {"leaderboard_button", kRound, Off, iconButton(icons::kCup)},
        {"buy_button", kRound, Off, iconButton(icons::kCart)},
        {"video_button", kRound, Off, iconButton(icons::kVideo)},
        {"video_dot_button", kRound, Off, dottedButton(icons::kVideo)},
        {"share_link_button", kRound, Off, iconButton(icons::kShare)},
        {"link_button", kRound, Off, iconButton(icons::kLink)},
        {"privacy_button", kRound, Off, iconButton(icons::kShield)},
        {"gift_button", kRound, Off, iconButton(icons::kGift)},
        {"feedback_button", kRound, Off, iconButton(icons::kLetter)},
        {"rate_us_button", kRound, Off, iconButton(icons::kStar)},
        {"coupon_button", kRound, Off, iconButton(icons::kTicket)},
        {"upgrade_button", kRound, Off, iconButton(icons::kCrown)},
    };
    // Each line becomes an "_off" and an "_on" picture for each language. kTrueCount also words a
    // choice in the training options, so a change to it shows in both places.
    const std::vector<Worded> worded{
        {"basic_strategy_training_button", kMode, OffOn, modeButton(icons::kSpade, kNavy),
         kBasicStrategy},
        {"running_count_training_button",
         kMode,
         OffOn,
         modeButton(icons::kHeart, kNavy),
         {"Running Count", "流水数", "流水數", "Hitungan Berjalan"}},
        {"true_count_training_button", kMode, OffOn, modeButton(icons::kClub, kNavy), kTrueCount},
        {"enter_game_button",
         kMode,
         OffOn,
         modeButton(icons::kDiamond, kBrass),
         {"Play Blackjack", "玩二十一点", "玩二十一點", "Main Blackjack"}},
    };
    return Sheet("main_transparent", plain, worded);
}

Sheet header() {
    const std::vector<Plain> plain{
        // Wider than the screen, because tall screens show the bar at 0.9 of its size.
        {"main_top", {720, 142}, Single, headerBar()},
        {"picture_cover", {138, 138}, Single, avatarFrame()},
        {"add_button", {52, 52}, OffOn, iconButton(icons::kPlus, kGo)},
        {"basic_member", kSmallBadge, Single, badge(icons::kStar, kSlate, 34)},
        {"vip_member", kSmallBadge, Single, badge(icons::kCrown, kBrass, 34)},
    };
    return Sheet("player_top", plain);
}

Sheet levelChooser() {
    constexpr Size kButton{396, 112};
    Sheet sheet("select_level_4444");
    sheet.add({"cup_button", kRound, OffOn, iconButton(icons::kCup)});
    // Custom is not one of the ranked levels in kLevels, so it has a line of its own, with 0
    // stars.
    sheet.addTranslated(
        {"custom_button", kButton, OffOn, levelButton(0), {"Custom", "自定义", "自訂", "Kustom"}});
    // Stars follow the order of kLevels: easy gets 1 and legendary 5. The std::string is needed
    // because a character pointer and a literal can't be joined with +.
    for (int stars = 1; const Level& level : kLevels) {
        sheet.addTranslated({level.name + std::string("_button"), kButton, OffOn,
                             levelButton(stars++), level.words});
    }
    return sheet;
}

// The frame count decides how many pictures an animation gets, 5 + 2 + 6 + 18 = 31 in all. They
// are numbered from 0, as in "cat0_0.png" to "cat0_4.png", so a count must match what its painter
// can draw.
Sheet cats() {
    struct Animation {
        std::string prefix;
        int frames;
        Painter (*painter)(int frame);
    };
    Sheet sheet("cat");
    // Only the first entry names its type, because the loop deduces the list's type from it; the
    // others are bare braces that convert to that type.
    for (const auto& [prefix, frames, painter] : {Animation{"cat0_", 5, pacingCat},
                                                  {"cat1_", 2, swayingCat},
                                                  {"cat2_", 6, gamblingCat},
                                                  {"cat3_", 18, hoardingCat}}) {
        for (int i = 0; i < frames; ++i)
            sheet.add({prefix + std::to_string(i), {140, 140}, Single, painter(i)});
    }
    return sheet;
}

// The painter gets the total along with the index, so both must come from kFrames; the numbers in
// the names run from 0 to 22. Callers pass a prefix of their own because no name may be in two
// sheets.
Sheet spinnerSheet(const std::string& name, const std::string& prefix, Colour colour) {
    constexpr int kFrames = 23;
    Sheet sheet(name);
    for (int i = 0; i < kFrames; ++i) {
        sheet.add({prefix + std::to_string(i), {96, 96}, Single, spinner(i, kFrames, colour)});
    }
    return sheet;
}

/// What the desktop shows in place of a phone's prompts and advertisements.
Sheet host() {
    const std::vector<Plain> plain{
        {"host_panel", {560, 420}, Single, panel()},
        {"host_field", {480, 64}, Single, field(14)},
        {"host_toast", {560, 90}, Single, plate(24)},
        {"host_card", {500, 560}, Single, poster()},
    };
    return Sheet("host", plain);
}

}  // namespace

std::vector<Sheet> menuSheets() {
    return {
        Sheet("start_565", {{"logo", kScreen, Single, splash()}}),
        Sheet("main", {{"main_background", kScreen, Single, felt()}}),
        mainMenu(),
        header(),
        levelChooser(),
        cats(),
        spinnerSheet("spin", "spin", kGoldLeaf.top),
        spinnerSheet("purple_spinner", "purple_spin", rgb(0xC9A4FF)),
        host(),
    };
}

}  // namespace pictures
