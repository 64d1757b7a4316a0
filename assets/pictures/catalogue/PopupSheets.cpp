/*
 * Builds the sheets for the dialogs, the shop, the profile, the leaderboards and the end of a
 * game. Icons and figures that look the same everywhere are Plain lines, and wording goes into
 * Worded lines, from which Sheet makes a copy per language. Sheets with little in them are built
 * directly in popupSheets, which returns the whole list. The profile and new record sheets share
 * kYourName and kYourAvatar, so their wording agrees.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Sizes.h"
#include "painters/Chips.h"
#include "painters/Furniture.h"
#include "painters/Plates.h"
#include "painters/Portraits.h"

namespace pictures {
namespace {

using enum Copies;

constexpr Words kYourName{"Your Name", "你的名字", "你的名字", "Nama Anda"};
constexpr Words kYourAvatar{"Your Avatar", "你的头像", "你的頭像", "Avatar Anda"};

// Callers pass the stem only: title("results") gives "results_title".
Worded title(const std::string& name, Words words) {
    return {name + "_title", kTitle, Single, titleTab(), words};
}

Sheet popup() {
    // The check box is two names with one copy each, not an "_off" and "_on" pair, so its pictures
    // are "selected.png" and "unselected.png".
    const std::vector<Plain> plain{
        {"popup", kPanel, Single, panel()},
        {"yes_button", kRound, OffOn, iconButton(icons::kTick, kGo)},
        {"no_button", kRound, OffOn, iconButton(icons::kCross, kStop)},
        {"next_button", kRound, OffOn, iconButton(icons::kNext, kGo)},
        {"back_button", kRound, OffOn, iconButton(icons::kBack)},
        {"more_button", kRound, OffOn, iconButton(icons::kMore)},
        {"selected", kSmallBadge, Single, checkBox(true)},
        {"unselected", kSmallBadge, Single, checkBox(false)},
        {"editbox", {520, 56}, Single, field(14)},
        {"bar", {550, 3}, Single, separator()},
    };
    return Sheet("popup", plain);
}

// The button gets three copies, ending in "_off", "_on" and "_disabled". The larger one in
// rewardOffer needs its own name because no name may be in two sheets.
Sheet advertisement() {
    return Sheet(
        "advertisement",
        {{"rewarded_video_button", kRound, OffOnDisabled, iconButton(icons::kVideo, kRaise)}},
        {title("advertisement", {"Advertisement", "广告", "廣告", "Iklan"})});
}

Sheet rewardOffer() {
    constexpr Size kReward{360, 230};
    const std::vector<Plain> plain{
        {"3k_chips", kReward, Single, reward(3), {"$3,000"}},
        {"100k_chips", kReward, Single, reward(6), {"$100,000"}},
        {"random_chips", kReward, Single, reward(7), {"$ ? ? ?"}},
        {"big_rewarded_video_button", {320, 124}, OffOn, iconButton(icons::kVideo, kGo, 32)},
    };
    return Sheet("rewarded_video_4444", plain);
}

Sheet shop() {
    constexpr Size kTier{350, 100};
    constexpr Size kButton{180, 80};
    // Amounts up to $50,000,000 are written in digits, so one picture serves all languages. The
    // number given to shopTier runs on into the worded list: 1 to 4 here, 5 to 7 there.
    const std::vector<Plain> plain{
        {"tier_1_welcome", kTier, Single, welcomePack()},
        {"tier_0_chips", kTier, Single, shopTier(1), {"$100,000"}},
        {"tier_1_chips", kTier, Single, shopTier(2), {"$1,000,000"}},
        {"tier_3_chips", kTier, Single, shopTier(3), {"$5,000,000"}},
        {"tier_10_chips", kTier, Single, shopTier(4), {"$50,000,000"}},
        {"buy_tier_empty_button", kButton, OffOn, iconButton({}, kGo, 20)},
        {"buy_tier_0_button", kButton, OffOn, iconButton(icons::kVideo, kRaise, 20)},
    };
    // From $200,000,000 on, the translations use their own large units: 亿 is 100 million and juta
    // is one million, so the same sum reads $2亿 and $200 juta. Indonesian also takes a decimal
    // comma, as in $2,5 miliar for $2,500,000,000. An amount has to be changed in all four words
    // together.
    const std::vector<Worded> worded{
        title("buy_chips", {"Buy Chips", "购买筹码", "購買籌碼", "Beli Cip"}),
        {"tier_20_chips",
         kTier,
         Single,
         shopTier(5),
         {"$200,000,000", "$2亿", "$2億", "$200 juta"}},
        {"tier_50_chips",
         kTier,
         Single,
         shopTier(6),
         {"$800,000,000", "$8亿", "$8億", "$800 juta"}},
        {"tier_100_chips",
         kTier,
         Single,
         shopTier(7),
         {"$2,500,000,000", "$25亿", "$25億", "$2,5 miliar"}},
    };
    return Sheet("buy_chips", plain, worded);
}

Sheet profile() {
    const std::vector<Plain> plain{
        {"lock", kSmallBadge, Single, badge(icons::kLock, kNavy, 36)},
        {"facebook_button", kOption, OffOnDisabled, option(), {"Facebook"}},
    };
    // The your_name and your_avatar headings end in "_title" here and not in newRecord, which
    // keeps the names of the two sheets apart although the words are the same.
    const std::vector<Worded> worded{
        title("profile", {"Profile", "个人资料", "個人資料", "Profil"}),
        {"your_name_title", kHeading, Single, heading(), kYourName},
        {"your_avatar_title", kHeading, Single, heading(), kYourAvatar},
        {"avatar_mode_title",
         kHeading,
         Single,
         heading(),
         {"Avatar Source", "头像来源", "頭像來源", "Sumber Avatar"}},
        {"system_button", kOption, OffOn, option(), {"Built-in", "内置头像", "內建頭像", "Bawaan"}},
        {"facebook_log_in_button",
         {420, 76},
         OffOn,
         wordButton(kSky, 30, 20),
         {"Log in with Facebook", "使用 Facebook 登录", "使用 Facebook 登入",
          "Masuk dengan Facebook"}},
    };
    return Sheet("profile", plain, worded);
}

// The title takes its words from kLeaderboard, as does the button in gameOver, so both change
// together.
Sheet leaderboard() {
    constexpr Size kTab{187, 98};
    const std::vector<Worded> worded{
        title("leaderboard", kLeaderboard),
        {"last_24_hours_button",
         kTab,
         OffOn,
         periodTab(),
         {"24 Hours", "24小时", "24小時", "24 Jam"}},
        {"last_7_days_button", kTab, OffOn, periodTab(), {"7 Days", "7天", "7天", "7 Hari"}},
        {"last_30_days_button", kTab, OffOn, periodTab(), {"30 Days", "30天", "30天", "30 Hari"}},
    };
    return Sheet("leaderboard", {}, worded);
}

// The panel comes as two pictures, its face and its edge. Both have the size kPanel, so they line
// up when placed at the same spot.
Sheet recordBoard() {
    const std::vector<Plain> plain{
        {"frame_background", kPanel, Single, still(paintPanelFace)},
        {"frame", kPanel, Single, still(paintPanelEdge)},
        {"share_button", kRound, OffOn, iconButton(icons::kShare)},
    };
    return Sheet("leaderboard_transparent", plain);
}

Sheet newRecord() {
    const std::vector<Worded> worded{
        {"your_name", kHeading, Single, heading(), kYourName},
        {"your_avatar", kHeading, Single, heading(), kYourAvatar},
    };
    return Sheet("new_record", {}, worded);
}

Sheet gameOver() {
    constexpr Size kButton{275, 109};
    // One painter serves five buttons, since the words come from each line and not from the
    // painter.
    const Painter navy = wordButton(kNavy, 34, 24);
    // The names more_button, leaderboard_button, rate_us_button and share_button also belong to
    // wordless icon buttons in other sheets. These are worded, so the language prefix keeps them
    // apart; moving one to a Plain line would make the names clash.
    const std::vector<Worded> worded{
        {"continue_button",
         kButton,
         OffOnDisabled,
         wordButton(kGo, 34, 24),
         {"Continue", "继续", "繼續", "Lanjutkan"}},
        {"more_button",
         kButton,
         OffOn,
         navy,
         {"More Games", "更多游戏", "更多遊戲", "Gim Lainnya"}},
        {"new_game_button", kButton, OffOn, navy, {"New Game", "新游戏", "新遊戲", "Gim Baru"}},
        {"leaderboard_button", kButton, OffOn, navy, kLeaderboard},
        {"rate_us_button",
         kButton,
         OffOn,
         navy,
         {"Rate Us", "给我们评分", "給我們評分", "Beri Nilai"}},
        {"share_button", kButton, OffOn, navy, {"Share", "分享", "分享", "Bagikan"}},
    };
    return Sheet("game_over", {{"diamond", {79, 87}, Single, pictogram("💎")}}, worded);
}

}  // namespace

// Sheet names and picture names are independent: "game_over_title" is in the sheet "finish", not
// in the one called "game_over".
std::vector<Sheet> popupSheets() {
    return {
        popup(),
        advertisement(),
        rewardOffer(),
        shop(),
        profile(),
        leaderboard(),
        recordBoard(),
        newRecord(),
        gameOver(),
        // The answer box lies over its label.
        Sheet("results_layer", {{"result_box", {84, 58}, Single, outline(12, kGold.faded(0.7), 2)}},
              {title("results", {"Results", "成绩", "成績", "Hasil"})}),
        Sheet("congratulations", {},
              {title("congratulations", {"Congratulations", "恭喜", "恭喜", "Selamat"})}),
        Sheet("finish", {},
              {title("game_over", {"Game Over", "游戏结束", "遊戲結束", "Permainan Usai"})}),
    };
}

}  // namespace pictures
