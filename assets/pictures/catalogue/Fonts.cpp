#include "catalogue/Fonts.h"

#include "painters/Theme.h"

namespace pictures {

std::vector<BitmapFont> bitmapFonts() {
    const std::string units = "万萬亿億兆京";
    // Prices are written by the store, in the player's currency.
    const std::string currencies = "\u00A0¢£¥€₩₫￥元円łčлврубгн";
    const std::string demoPrices = "演示範";
    const Colour gold = kGold.lighter(0.2);
    return {
        {"main_balance", 30, 36, 28, gold, units},
        // Leaderboard rows hang this from the top of a box that overlaps the name above it.
        {"leaderboard_balance", 28, 45, 39, gold, units},
        {"balance", 26, 34, 26, gold, units},
        {"bet", 26, 34, 26, rgb(0x8CF0B0), units},
        {"rank", 40, 52, 40, kIvory},
        {"points", 30, 40, 31, kIvory},
        {"in_app", 32, 42, 32, kIvory, currencies + demoPrices},
    };
}

std::vector<FontAlias> fontAliases() {
    return {
        {"fonts/SourceHanSans-Normal.otf", "Noto Sans CJK SC", "Regular"},
        {"fonts/SourceHanSans-Bold.otf", "Noto Sans CJK SC", "Bold"},
        {"fonts/TheSerif Plain.ttf", "Roboto Slab", "Regular"},
        {"fonts/TheSerif-ExtraBold Plain.ttf", "Roboto Slab", "Bold"},
        {"fonts/Charter_Black_Italic_BT.ttf", "Roboto Slab", "Bold"},
        {"fonts/Marker Felt.ttf", "Roboto Slab", "Regular"},
        // Draws what the others lack, above all the emoji that players put in their names.
        {"fonts/Fallback.ttf", "Noto Color Emoji", "Regular"},
    };
}

}  // namespace pictures
