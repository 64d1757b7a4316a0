/*
 * Builds the eight picture sheets of the card table and its trainers, where a row gives a
 * picture's name, its size, its copies and the painter that draws it. `tableSheets` gathers the
 * result of one builder after another and writes the background sheet in place. The rows of
 * `kActions` are shared: `controls` turns them into buttons and `chartIn` puts the same words on
 * the strategy chart, so a play has one wording in both. Their order must match `kActionTones` and
 * the strategy values, because the rows are matched by index alone.
 */
#include "catalogue/Catalogue.h"
#include "catalogue/Sizes.h"
#include "painters/Cards.h"
#include "painters/Furniture.h"
#include "painters/Plates.h"
#include "painters/Portraits.h"
#include "painters/StrategyChart.h"
#include "rules/Poker.h"

namespace pictures {
namespace {

using enum Copies;

// The name of a play's button picture, without a language prefix, and the wording of the play in
// four languages. The table below takes its length from `kActionTones`: a row too many does not
// compile, but a row too few compiles and leaves null pointers at the end.
struct Action {
    const char* button;
    Words words;
};

// By `poker::Strategy` value.
constexpr std::array<Action, kActionTones.size()> kActions{{
    {"stand_button", {"Stand", "停牌", "停牌", "Tahan"}},
    {"hit_button", {"Hit", "要牌", "要牌", "Tambah"}},
    {"double_button", {"Double", "加倍", "加倍", "Gandakan"}},
    {"surrender_button", {"Surrender", "投降", "投降", "Menyerah"}},
    {"split_button", {"Split", "分牌", "分牌", "Pisah"}},
}};

// A painter that leaves the canvas as it starts out, which is clear. A row that uses it still
// yields a picture of the stated size, so it can stand in for a visible picture of that size.
Painter nothing() {
    return still([](Canvas&) {});
}

// Makes one chart for each language, because the whole picture depends on its words.
Sheet charts() {
    Sheet sheet("strategy");
    for (const Language language : kLanguages) {
        // The language goes into the name as a prefix, so the English chart is `e_basic_strategy`
        // and the Indonesian one `i_basic_strategy`.
        sheet.add({translated("basic_strategy", language), kChart, Single, chartIn(language)});
    }
    return sheet;
}

// The back and the clear card share `kCardSize` with the faces, so any of them can take another's
// place without a change of layout.
Sheet cards() {
    Sheet sheet("cards", {{"cardBackground", kCardSize, Single, cardBack()},
                          {"transparent", kCardSize, Single, nothing()}});
    // The number in the name is the number given to `cardFace`, counted from 0, so `card0` is the
    // first card of the deck's numbering. Changing that numbering changes which face each name
    // shows.
    for (int card = 0; card < tavicard::poker::kDeckSize; ++card) {
        sheet.add({"card" + std::to_string(card), kCardSize, Single, cardFace(card)});
    }
    return sheet;
}

// The wordless pictures are passed to the sheet at once, and the buttons that carry words are
// added after them, one for each play.
Sheet controls() {
    constexpr Size kSideItem{76, 80};
    // The rows that ask for `OffOn` are the ones with a second state here; the four side items ask
    // for `Off` alone.
    const std::vector<Plain> plain{
        {"middle_bar", {640, 135}, Single, middleBar()},
        {"info_button", {70, 70}, OffOn, iconButton(icons::kInfo)},
        {"cursor", {60, 64}, Single, pictogram("👇")},
        {"pull_button", kSideItem, Off, iconButton(icons::kPull, kNavy, 18)},
        {"push_button", kSideItem, Off, iconButton(icons::kPush, kNavy, 18)},
        {"restart_button", kSideItem, Off, iconButton(icons::kRestart, kSky, 18)},
        {"exit_button", kSideItem, Off, iconButton(icons::kExit, kStop, 18)},
    };
    Sheet sheet("game", plain);
    // One index picks both the row and its tone, so entry 1 joins `hit_button` and its words to
    // the second tone. Reordering one array without the other would colour the buttons wrongly.
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        sheet.addTranslated({kActions[i].button,
                             {203, 120},
                             OffOnDisabled,
                             actionButton(kActionTones[i]),
                             kActions[i].words});
    }
    return sheet;
}

// Every banner has the same size and differs in name, tone and words, so the lambda holds what
// they share.
Sheet results() {
    const auto banner = [](const std::string& name, Tone tone, Words words) {
        // The suffix is added here, so "push" below becomes the picture `push_result`, which keeps
        // it apart from `push_button` on the game sheet.
        return Worded{name + "_result", {599, 148}, Single, resultBanner(tone), words};
    };
    const std::vector<Worded> worded{
        banner("blackjack", kBrass, {"Blackjack!", "黑杰克!", "黑傑克!", "Blackjack!"}),
        banner("player_win", kGo, {"You Win", "你赢了", "你贏了", "Anda Menang"}),
        banner("dealer_bust", kGo, {"Dealer Busts", "庄家爆牌", "莊家爆牌", "Bandar Hangus"}),
        banner("push", kNavy, {"Push", "平局", "平手", "Seri"}),
        banner("dealer_win", kStop, {"Dealer Wins", "庄家赢", "莊家贏", "Bandar Menang"}),
        banner("player_bust", kStop, {"Bust", "爆牌", "爆牌", "Hangus"}),
        banner("surrender", kSlate, {"Surrender", "投降", "投降", "Menyerah"}),
    };
    // The empty list stands where other sheets pass their wordless pictures.
    return Sheet("results", {}, worded);
}

/// What all three trainers show, and the buttons of the running count.
Sheet trainers() {
    // Five marks stand 75 pixels apart, so each disc is smaller than its picture.
    constexpr Size kMark{85, 85};
    // Mark pictures 85 wide placed 75 apart overlap by 10 pixels, which is why their edges have to
    // stay clear. The bar is 12 pixels narrower and 10 lower than its background, so when centred
    // it leaves a rim of 6 pixels at the sides and 5 above and below.
    const std::vector<Plain> plain{
        {"right", kMark, Single, badge(icons::kTick, kGo, 59)},
        {"wrong", kMark, Single, badge(icons::kCross, kStop, 59)},
        {"right_wrong_transparent", kMark, Single, nothing()},
        {"progress_bar_background", {288, 38}, Single, field(19)},
        {"progress_bar", {276, 28}, Single, progressBar()},
        {"clock", {34, 34}, Single, still([](Canvas& canvas) {
             paintIcon(canvas, icons::kClock, canvas.centre(), 32, kGold);
         })},
        {"count_background", {200, 70}, Single, field(20)},
        {"deal_button", kRound, OffOnDisabled, iconButton(icons::kCards, kRaise)},
        {"minus_button", kRound, OffOnDisabled, iconButton(icons::kMinus, kStop)},
        {"plus_button", kRound, OffOnDisabled, iconButton(icons::kPlus, kSky)},
        {"tick_button", kRound, OffOnDisabled, iconButton(icons::kTick, kGo)},
    };
    return Sheet("basic_strategy", plain);
}

// The four buttons use one painter and differ only in the letter that their row supplies.
Sheet answers() {
    const Painter letter = wordButton(kBrass, 42);
    const std::vector<Plain> plain{
        {"a_button", kRound, OffOnDisabled, letter, {"A"}},
        {"b_button", kRound, OffOnDisabled, letter, {"B"}},
        {"c_button", kRound, OffOnDisabled, letter, {"C"}},
        {"d_button", kRound, OffOnDisabled, letter, {"D"}},
    };
    return Sheet("buttons", plain);
}

// The plate and its border are separate pictures of one size, so the border can be laid over the
// plate without an offset.
Sheet seat() {
    constexpr Size kSeat{134, 158};
    const std::vector<Plain> plain{
        {"player_info", kSeat, Single, plate(16)},
        {"player_info_border", kSeat, Single, outline(14, rgb(0xFFF0B8), 6)},
        {"select_button", kRound, OffOn, iconButton(icons::kPlus, kGo)},
    };
    // The banker's mark goes in the list of worded pictures because its letter changes with the
    // language, while the rows above have no words.
    return Sheet("new_game_4444", plain,
                 {{"banker", {52, 52}, Single, wordButton(kBrass, 26), {"D", "庄", "莊", "B"}}});
}

}  // namespace

// Collects the chart's words in one language and hands them to `strategyChart`. The letters in the
// footnote, such as D and SU, are the same in all four languages, so they must agree with the
// codes that the chart prints.
Painter chartIn(Language language) {
    constexpr Words kDealerCard{"Dealer’s up card", "庄家明牌", "莊家明牌", "Kartu terbuka bandar"};
    constexpr Words kHard{"Hard", "硬牌", "硬牌", "Keras"};
    constexpr Words kSoft{"Soft", "软牌", "軟牌", "Lunak"};
    constexpr Words kPairs{"Pairs", "对子", "對子", "Pasangan"};
    constexpr Words kFootnote{
        "With three or more cards, D and SU become H; on soft 18, D becomes S.",
        "手牌有三张或以上时，D 和 SU 改为要牌；软 18 的 D 改为停牌。",
        "手牌有三張或以上時，D 和 SU 改為要牌；軟 18 的 D 改為停牌。",
        "Dengan tiga kartu atau lebih, D dan SU menjadi H; D pada 18 lunak menjadi S."};
    // The sections are filled by position: hard hands, then soft hands, then pairs.
    ChartWords words{.title = kBasicStrategy.in(language),
                     .dealerCard = kDealerCard.in(language),
                     .sections = {kHard.in(language), kSoft.in(language), kPairs.in(language)},
                     .footnote = kFootnote.in(language)};
    // The actions keep the order of `kActions`, which is that of the strategy values, so a value
    // can serve as an index into the words.
    for (std::size_t i = 0; i < kActions.size(); ++i)
        words.actions[i] = kActions[i].words.in(language);
    return strategyChart(words);
}

// The braces build an initializer list from which the vector copies its elements, so `Sheet` has
// to stay copyable.
std::vector<Sheet> tableSheets() {
    return {
        charts(),   cards(),
        controls(), results(),
        trainers(), answers(),
        seat(),     Sheet("game_background", {{"background", kScreen, Single, felt()}}),
    };
}

}  // namespace pictures
