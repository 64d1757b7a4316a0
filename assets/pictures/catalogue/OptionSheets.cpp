/*
 * Builds the sheets of the two option screens, settings and training mode. Rows of words come from
 * two helpers, section for a heading and choice for a button, while options that look the same in
 * every language are Plain lines. The Sheet constructor adds the plain pictures first and then a
 * copy of each worded one per language.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Sizes.h"
#include "painters/Furniture.h"
#include "painters/Plates.h"

namespace pictures {
namespace {

using enum Copies;

// The argument is the stem only: section("language") gives "language_title", and Sheet puts the
// language's prefix and ".png" around that.
Worded section(const std::string& name, Words words) {
    return {name + "_title", kHeading, Single, heading(), words};
}

// Sheet adds the button's state as the ending, so choice("off") ends in "off_off.png" and
// "off_on.png", and choice("on") in "on_off.png" and "on_on.png". The last part is the state, not
// the choice.
Worded choice(const std::string& name, Words words) {
    return {name, kOption, OffOn, option(), words};
}

Sheet settings() {
    // A language is offered in its own words. For English and Indonesian those are the pictures
    // of the voices, under their own prefix.
    const std::vector<Plain> plain{
        {"s_simplified_chinese",
         kOption,
         OffOn,
         option(),
         {"简体中文", Language::SimplifiedChinese}},
        {"c_traditional_chinese",
         kOption,
         OffOn,
         option(),
         {"繁體中文", Language::TraditionalChinese}},
        {"small_set", kOption, OffOn, option(icons::kCards), {"4–6"}},
        {"medium_set", kOption, OffOn, option(icons::kCards), {"7–12"}},
        {"large_set", kOption, OffOn, option(icons::kCards), {"13–18"}},
    };
    // These names of languages are translated, unlike the plain buttons above: "english" reads
    // "Inggris" in its Indonesian copy. Off and On are listed once, after the second of the two
    // sound headings, since a repeated line would add pictures of the same name.
    const std::vector<Worded> worded{
        {"settings_title", kTitle, Single, titleTab(), {"Settings", "设置", "設定", "Pengaturan"}},
        section("language", {"Language", "语言", "語言", "Bahasa"}),
        section("voice_over", {"Voice", "语音", "語音", "Suara"}),
        choice("english", {"English", "英语", "英語", "Inggris"}),
        choice("mandarin", {"Mandarin", "普通话", "普通話", "Mandarin"}),
        choice("cantonese", {"Cantonese", "粤语", "粵語", "Kanton"}),
        choice("indonesian", {"Indonesian", "印尼语", "印尼語", "Indonesia"}),
        choice("tagalog", {"Tagalog", "他加禄语", "他加祿語", "Tagalog"}),
        choice("cebuano", {"Cebuano", "宿务语", "宿霧語", "Cebuano"}),
        section("sound_effect", {"Sound Effects", "音效", "音效", "Efek Suara"}),
        section("background_music", {"Music", "背景音乐", "背景音樂", "Musik Latar"}),
        choice("off", {"Off", "关", "關", "Mati"}),
        choice("on", {"On", "开", "開", "Nyala"}),
        section("no_of_cards", {"Cards per Round", "每轮牌数", "每輪牌數", "Kartu per Ronde"}),
        section("flip_card",
                {"Turn Cards Face Down", "发牌后盖牌", "發牌後蓋牌", "Tutup Kartu Kembali"}),
        choice("no", {"No", "否", "否", "Tidak"}),
        choice("yes", {"Yes", "是", "是", "Ya"}),
        section("flip_card_speed", {"Turning Speed", "盖牌速度", "蓋牌速度", "Kecepatan Menutup"}),
        choice("normal", {"Normal", "正常", "正常", "Normal"}),
        choice("fast", {"Fast", "快速", "快速", "Cepat"}),
    };
    return Sheet("settings", plain, worded);
}

Sheet trainingMode() {
    // The labels are figures, so one pair of copies serves every language.
    const std::vector<Plain> plain{
        {"half_deck", kOption, OffOn, option(icons::kHalfDeck), {"0.5"}},
        {"full_deck", kOption, OffOn, option(icons::kDeck), {"1"}},
    };
    // The names don't mention the screen, so a choice added here must not reuse one from settings.
    const std::vector<Worded> worded{
        section("training_mode", {"Training Mode", "训练模式", "訓練模式", "Mode Latihan"}),
        choice("soft_only", {"Soft Hands", "只练软牌", "只練軟牌", "Kartu Lunak"}),
        choice("pair_only", {"Pairs", "只练对子", "只練對子", "Pasangan"}),
        choice("all_cards", {"All Hands", "所有牌型", "所有牌型", "Semua Kartu"}),
        section("point_display", {"Show Points", "显示点数", "顯示點數", "Tampilkan Poin"}),
        choice("true_count", kTrueCount),
        choice("bet_unit", {"Bet Unit", "下注单位", "下注單位", "Unit Taruhan"}),
        choice("balance", {"Balance", "余额", "餘額", "Saldo"}),
        section("deck_left_unit",
                {"Decks Left in Steps of", "剩余副数单位", "剩餘副數單位", "Satuan Sisa Dek"}),
    };
    return Sheet("training_mode", plain, worded);
}

}  // namespace

std::vector<Sheet> optionSheets() {
    return {settings(), trainingMode()};
}

}  // namespace pictures
