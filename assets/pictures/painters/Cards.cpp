#include "painters/Cards.h"

#include <array>
#include <vector>

#include "painters/Icons.h"
#include "painters/Theme.h"
#include "rules/Poker.h"

namespace pictures {
namespace {

using tavicard::poker::kRanks;
using tavicard::poker::Poker;

constexpr Box kPaper = Box::around({}, kCardSize.width - 6, kCardSize.height - 7);
constexpr double kCornerRadius = 12;
constexpr int kJack = 10;

struct Suit {
    Icon pip;
    Colour ink;
    Colour robe;
    std::array<const char*, 3> court;  ///< Jack, queen and king.
};

constexpr std::array<Suit, 4> kSuits{{
    {icons::kSpade, kInk, rgb(0x2A4A86), {"💂🏻", "👸🏻", "🤴🏻"}},
    {icons::kHeart, kRed, rgb(0xB52E28), {"💂🏼", "👸🏼", "🤴🏼"}},
    {icons::kClub, kInk, rgb(0x1F6B48), {"💂🏾", "👸🏾", "🤴🏾"}},
    {icons::kDiamond, kRed, rgb(0xC9691F), {"💂🏽", "👸🏽", "🤴🏽"}},
}};

/// The pips of the two to the ten, from -1 to 1 across and down.
std::vector<Point> pipPlaces(int count) {
    struct Layout {
        std::vector<double> sides;
        std::vector<double> middle;
    };
    constexpr double kThird = 1.0 / 3;
    const std::array<Layout, 9> layouts{{
        {{}, {-1, 1}},
        {{}, {-1, 0, 1}},
        {{-1, 1}, {}},
        {{-1, 1}, {0}},
        {{-1, 0, 1}, {}},
        {{-1, 0, 1}, {-0.5}},
        {{-1, 0, 1}, {-0.5, 0.5}},
        {{-1, -kThird, kThird, 1}, {0}},
        {{-1, -kThird, kThird, 1}, {-2 * kThird, 2 * kThird}},
    }};
    std::vector<Point> places;
    for (const double y : layouts[count - 2].sides) places.insert(places.end(), {{-1, y}, {1, y}});
    for (const double y : layouts[count - 2].middle) places.push_back({0, y});
    return places;
}

void paintPaper(Canvas& canvas) {
    const Shape paper = rounded(kPaper, kCornerRadius);
    canvas.shadow(paper, 3.5);
    canvas.fill(paper, {rgb(0xFFFEFA), rgb(0xF7F1E1)});
    canvas.stroke(paper, rgb(0xA9A28E), 1);
}

/// Hands overlap so that only the left 50 pixels of a card show; the index stays inside them.
void paintIndex(Canvas& canvas, int rank, const Suit& suit) {
    constexpr double kX = -58;
    canvas.fill(lettering({Poker::getCardName(rank)}, {kX, -83},
                          {.size = 42, .maxWidth = 35, .tracking = -3}),
                suit.ink);
    paintIcon(canvas, suit.pip, {kX, -48}, 22, suit.ink);
}

void paintPips(Canvas& canvas, int count, const Suit& suit) {
    const double size = count <= 3 ? 40 : count <= 8 ? 31 : 27;
    for (const Point place : pipPlaces(count)) {
        const auto placed = canvas.placedAt({place.x * 21, place.y * 70}, place.y > 0 ? 180 : 0);
        paintIcon(canvas, suit.pip, {}, size, suit.ink);
    }
}

void paintCourt(Canvas& canvas, int rank, const Suit& suit) {
    const Shape window = rounded(Box::around({}, 74, 182), 8);
    canvas.fill(window, rgb(0xF6E7BA));
    {
        const auto inside = canvas.clippedTo(window);
        canvas.fill(rounded(Box::around({}, 84, 52), 22), suit.robe);
        for (const double turn : {0, 180}) {
            const auto half = canvas.placedAt({}, turn);
            canvas.emoji(suit.court[rank - kJack], {0, -52}, 70);
        }
        const auto slanted = canvas.placedAt({}, -14);
        canvas.fill(rounded(Box::around({}, 100, 9), 0), kGold);
    }
    canvas.fill(circle({}, 14), kIvory);
    canvas.stroke(circle({}, 14), kGoldLeaf.bottom, 2);
    paintIcon(canvas, suit.pip, {}, 17, suit.ink);
    canvas.stroke(window, kGoldLeaf.bottom.darker(0.12), 2);
}

void paintLattice(Canvas& canvas) {
    constexpr double kPitch = 16;
    constexpr int kLinesEachSide = 10;
    constexpr double kReach = kLinesEachSide * kPitch;
    for (const double turn : {35, -35}) {
        const auto turned = canvas.placedAt({}, turn);
        for (int i = -kLinesEachSide; i <= kLinesEachSide; ++i) {
            const double x = i * kPitch;
            canvas.stroke(line({x, -kReach}, {x, kReach}), kGold.faded(0.4), 1);
        }
    }
}

}  // namespace

void paintCardFace(Canvas& canvas, int card) {
    const int rank = card % kRanks;
    const Suit& suit = kSuits[card / kRanks];
    paintPaper(canvas);
    for (const double turn : {0, 180}) {
        const auto corner = canvas.placedAt({}, turn);
        paintIndex(canvas, rank, suit);
    }
    if (rank == 0) {
        paintIcon(canvas, suit.pip, {}, 76, {suit.ink.lighter(0.14), suit.ink.darker(0.1)});
    } else if (rank < kJack) {
        paintPips(canvas, rank + 1, suit);
    } else {
        paintCourt(canvas, rank, suit);
    }
}

void paintCardBack(Canvas& canvas) {
    paintPaper(canvas);
    const Shape print = rounded(kPaper.inset(8), 6);
    canvas.fill(print, {rgb(0xB02E28), rgb(0x7C1A16)});
    {
        const auto inside = canvas.clippedTo(rounded(kPaper.inset(14), 3));
        paintLattice(canvas);
    }
    canvas.stroke(rounded(kPaper.inset(14), 3), kGold, 1.5);
    canvas.fill(rosette({}, 20, 43), kGoldLeaf);
    canvas.fill(circle({}, 35), kNavy.face);
    paintIcon(canvas, icons::kSpade, {0, -1}, 40, kGoldLeaf);
}

Painter cardFace(int card) {
    return still([=](Canvas& canvas) {
        const auto centred = canvas.placedAt(canvas.centre());
        paintCardFace(canvas, card);
    });
}

Painter cardBack() {
    return still([](Canvas& canvas) {
        const auto centred = canvas.placedAt(canvas.centre());
        paintCardBack(canvas);
    });
}

}  // namespace pictures
