/*
 * Paints a blackjack strategy table with a legend and a footnote. `sections` supplies sample
 * hands, and `paintRow` asks `Poker` for the best action for each of them against every dealer
 * card, so the table follows the rules code and holds no answers of its own. A running `top`
 * carries the layout downwards from section to section.
 */
#include "painters/StrategyChart.h"

#include <vector>

#include "painters/Plates.h"
#include "rules/Poker.h"

namespace pictures {
namespace {

using tavicard::poker::Poker;
using tavicard::poker::Strategy;

constexpr int kAce = 1;
// The order of the columns, and of the rows for pairs: the ace comes last although its value is 1.
constexpr std::array kDealerValues{2, 3, 4, 5, 6, 7, 8, 9, 10, kAce};

constexpr double kLeft = 17;
constexpr double kNameWidth = 108;
constexpr double kColumnWidth = 50;
constexpr double kRowHeight = 26;
constexpr double kSectionGap = 6;

/// A line of the chart, and the values of two cards that stand for it.
struct Row {
    std::string name;
    int first;
    int second;
};

int cardOf(int value) {
    // Cards are numbered from zero, so the ace is 0 and a ten is 9.
    return value - 1;
}

std::string nameOf(int value) {
    return Poker::getCardName(cardOf(value));
}

Row rowOf(int first, int second) {
    return {nameOf(first) + ", " + nameOf(second), first, second};
}

std::array<std::vector<Row>, 3> sections() {
    // One hand answers for the whole range: 2 and 6 stand for every total from 5 to 8.
    std::vector<Row> hard{{"5–8", 2, 6}};
    for (int total = 9; total <= 16; ++total) {
        // Picks two cards that make the total without an ace or a pair: 9 is 7 + 2, 11 is 9 + 2,
        // 12 is 10 + 2 and 16 is 10 + 6.
        const int first = total < 12 ? total - 2 : 10;
        hard.push_back({std::to_string(total), first, total - first});
    }
    hard.push_back({"17+", 10, 7});

    std::vector<Row> soft;
    for (int value = 2; value <= 7; ++value) soft.push_back(rowOf(kAce, value));
    soft.push_back({"A, 8+", kAce, 8});

    std::vector<Row> pairs;
    pairs.reserve(std::size(kDealerValues));
    for (const int value : kDealerValues) pairs.push_back(rowOf(value, value));
    // The order must match the section labels, which `strategyChart` steps through alongside.
    return {hard, soft, pairs};
}

Box cellAt(std::size_t column, double top) {
    return {kLeft + kNameWidth + kColumnWidth * column, top, kColumnWidth - 2, kRowHeight - 2};
}

void paintCell(Canvas& canvas, Box box, const Label& label, Colour face, Colour ink) {
    canvas.fill(rounded(box, 4), face);
    canvas.fill(lettering(label, box.centre(), {19, box.width - 8}), ink);
}

void paintAction(Canvas& canvas, Box box, Strategy action) {
    const Paint face = kActionTones[std::size_t(action)].face;
    paintCell(canvas, box, {Poker::stringFromStrategy(action)}, face.top.towards(face.bottom, 0.4),
              kWhite);
}

Box nameAt(double top) {
    return {kLeft, top, kNameWidth - 2, kRowHeight - 2};
}

void paintHeader(Canvas& canvas, const Label& section, double top) {
    paintCell(canvas, nameAt(top), section, kGold, kInk);
    for (std::size_t i = 0; i < kDealerValues.size(); ++i) {
        paintCell(canvas, cellAt(i, top), {nameOf(kDealerValues[i])}, kIvory, kInk);
    }
}

void paintRow(Canvas& canvas, const Row& row, double top) {
    paintCell(canvas, nameAt(top), {row.name}, rgb(0x2A4069), kIvory);
    for (std::size_t i = 0; i < kDealerValues.size(); ++i) {
        // The dealer's card goes first and the player's two after it.
        paintAction(canvas, cellAt(i, top),
                    Poker::getBlackjackStrategy({cardOf(kDealerValues[i])},
                                                {cardOf(row.first), cardOf(row.second)}));
    }
}

void paintLegend(Canvas& canvas, const ChartWords& words, double top) {
    constexpr Type kType{.size = 18, .align = Align::Left};
    constexpr double kKeyWidth = 40;
    double spare = canvas.bounds().width - 2 * kLeft;
    // What remains of the width after all keys and words is shared out as gaps, with half a gap at
    // either end.
    for (const Label& action : words.actions) spare -= kKeyWidth + letteringWidth(action, kType);

    const double gap = spare / double(words.actions.size());
    double x = kLeft + gap / 2;
    for (std::size_t i = 0; i < words.actions.size(); ++i) {
        const Box key{std::round(x), top, kKeyWidth - 6, kRowHeight - 2};
        // The index serves as the action, so the labels must come in the order of `Strategy`.
        paintAction(canvas, key, Strategy(i));
        canvas.fill(lettering(words.actions[i], {x + kKeyWidth, key.centre().y}, kType), kIvory);
        x += kKeyWidth + letteringWidth(words.actions[i], kType) + gap;
    }
}

}  // namespace

Painter strategyChart(const ChartWords& words) {
    return still([=](Canvas& canvas) {
        const Box all = canvas.bounds();
        canvas.fill(rounded(all, 0), rgb(0x101C31));
        canvas.stroke(rounded(all.inset(2), 0), kGold, 4);
        paintWords(canvas, words.title, {all.centre().x, 33}, {34, 520}, kGold);
        paintIcon(canvas, icons::kCross, {all.width - 34, 33}, 24, kIvory.darker(0.2));
        // The left edge of the sixth of ten columns, which is the middle of the dealer's cards.
        canvas.fill(lettering(words.dealerCard, {cellAt(5, 0).x, 72}, {17}), kIvory.darker(0.15));

        double top = 86;
        auto name = words.sections.begin();
        for (const std::vector<Row>& rows : sections()) {
            paintHeader(canvas, *name++, top);
            // `top` moves before each row is painted, as the header has used the current line. The
            // first header is at 86, its first row at 112; after ten rows the next header lands at
            // 378.
            for (const Row& row : rows) paintRow(canvas, row, top += kRowHeight);
            top += kRowHeight + kSectionGap;
        }
        paintLegend(canvas, words, top + 6);
        canvas.fill(lettering(words.footnote, {all.centre().x, top + 51}, {16, 600}),
                    kIvory.darker(0.25));
    });
}

}  // namespace pictures
