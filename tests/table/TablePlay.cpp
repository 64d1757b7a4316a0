/*
 * Puts chosen cards on top of the next shoe by scripting the random source, and reads the dealt
 * cards back from what the driver shows. The two row functions share one scan of the shown
 * pictures and differ only in the half of the table they keep.
 */
#include "table/TablePlay.h"

#include <algorithm>
#include <deque>
#include <random>

#include "engine/core/Random.h"
#include "support/Cards.h"

namespace support {
namespace {

// Content such as "card14.png" gives 14, and 14 % 13 = 1 picks "2". Pictures with zero opacity are
// skipped.
std::string row(const drive::Driver& driver, bool upper) {
    constexpr const char* kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                      "8", "9", "10", "J", "Q", "K"};
    std::string names;
    for (const drive::Shown& node : driver.shown()) {
        if (!node.content.starts_with("card") || node.opacity == 0) continue;
        if ((node.centre.y > 700) != upper) continue;
        if (!names.empty()) names += ' ';
        const bool back = node.content == "cardBackground.png";
        names += back ? "#" : kRanks[std::stoi(node.content.substr(4)) % 13];
    }
    return names;
}

}  // namespace

void stackNextShoe(std::string_view top) {
    // A shuffle picks from six ordered decks, each time among the cards that are left.
    std::vector<int> left(312);
    for (int i = 0; int& card : left) card = i++ % 52;
    std::deque<std::uint32_t> picks;
    for (const int card : cards(top)) {
        // The pick is a position among the remaining cards: asking for card 0 twice gives 0, then
        // 51.
        const auto found = std::ranges::find(left, card);
        picks.push_back(found - left.begin());
        left.erase(found);
    }
    engine::setRandomSource([picks, rest = std::mt19937{}]() mutable -> std::uint32_t {
        if (picks.empty()) return rest();
        const std::uint32_t pick = picks.front();
        picks.pop_front();
        return pick;
    });
}

std::string bankerRow(const drive::Driver& driver) {
    return row(driver, true);
}

std::string playerRow(const drive::Driver& driver) {
    return row(driver, false);
}

}  // namespace support
