#include "painters/Brand.h"

#include "painters/Cards.h"
#include "painters/Chips.h"
#include "painters/Furniture.h"
#include "painters/Plates.h"

namespace pictures {
namespace {

/// A blackjack and a few chips, some 340 pixels wide.
void paintEmblem(Canvas& canvas, Point centre, double scale) {
    const auto placed = canvas.placedAt(centre, 0, scale);
    for (const auto& [card, side] : {std::pair{kKingOfHearts, -1.0}, {kAceOfSpades, 1.0}}) {
        const auto fanned = canvas.placedAt({56 * side, -12}, 13 * side);
        paintCardFace(canvas, card);
    }
    paintChip(canvas, {-58, 102}, 36, rgb(0x2F6FC0));
    paintChip(canvas, {-6, 108}, 42, kRed);
}

/// The emblem over the name, some 500 pixels wide and high.
void paintLogo(Canvas& canvas, Point centre, double scale) {
    const auto placed = canvas.placedAt(centre, 0, scale);
    canvas.glow({0, -80}, 280, kGoldLeaf.top.faded(0.22));
    paintEmblem(canvas, {0, -100}, 1.1);

    const Shape name = lettering({"Tavicard"}, {0, 140}, {112, 500});
    canvas.shadow(name, 16);
    canvas.stroke(name, kNight, 12);
    canvas.fill(name, kGoldLeaf);

    constexpr double kFlourishY = 226;
    for (int i = 0; i < 4; ++i)
        paintIcon(canvas, icons::kSuits[i], {-66.0 + 44 * i, kFlourishY}, 26, kGold);
    for (const double side : {-1, 1}) paintRule(canvas, {100 * side, kFlourishY}, 240 * side);
}

void paintFeltCard(Canvas& canvas, double radius, double edge) {
    const Shape card = rounded(canvas.bounds().inset(edge), radius);
    {
        const auto inside = canvas.clippedTo(card);
        paintFelt(canvas);
    }
    canvas.stroke(card, kGoldLeaf, edge);
}

}  // namespace

Painter splash() {
    return still([](Canvas& canvas) {
        paintFelt(canvas);
        paintLogo(canvas, canvas.centre() + Point{0, -40}, 1);
        canvas.weave();
    });
}

Painter poster() {
    return still([](Canvas& canvas) {
        paintFeltCard(canvas, 28, 4);
        paintLogo(canvas, canvas.centre(), canvas.bounds().width / 600);
    });
}

Painter appIcon() {
    return still([](Canvas& canvas) {
        const double side = canvas.bounds().width;
        paintFeltCard(canvas, side * 0.2, side / 32);
        paintEmblem(canvas, canvas.centre(), side / 390);
    });
}

}  // namespace pictures
