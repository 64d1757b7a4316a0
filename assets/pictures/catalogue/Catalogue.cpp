/*
 * Gathers the sheets of each group, split by language, into one list, and sets apart the pictures
 * that are files of their own.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <iterator>

#include "catalogue/Sizes.h"
#include "painters/Brand.h"
#include "painters/Furniture.h"
#include "painters/Plates.h"

namespace pictures {

std::vector<Sheet> allSheets() {
    std::vector<Sheet> all;
    // A new group function must be listed here, or its sheets stay out of the result.
    for (const auto group :
         {tableSheets, avatarSheets, menuSheets, awardSheets, popupSheets, optionSheets}) {
        for (const Sheet& sheet : group())
            std::ranges::move(sheet.splitByLanguage(), std::back_inserter(all));
    }
    return all;
}

// These names bear ".png" themselves, since they don't pass through Sheet::add, which appends it.
// The two Close pictures share a painter and differ only in the Lit state.
std::vector<Picture> loosePictures() {
    constexpr Size kBubble{128, 70};
    return {
        {"icon.png", {256, 256}, appIcon()},
        {"player_dialog.png", kBubble, bubble(Side::Right)},
        {"banker_dialog.png", kBubble, bubble(Side::Left)},
        {"basic_strategy.png", kChart, chartIn(Language::English)},
        {"HelloWorld.png", {400, 448}, poster()},
        {"CloseNormal.png", kRound, iconButton(icons::kCross, kStop)},
        {"CloseSelected.png", kRound, iconButton(icons::kCross, kStop), {State::Lit}},
    };
}

}  // namespace pictures
