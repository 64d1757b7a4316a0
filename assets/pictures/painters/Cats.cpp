#include "painters/Cats.h"

#include <algorithm>
#include <array>

#include "painters/Cards.h"
#include "painters/Chips.h"
#include "painters/Theme.h"

namespace pictures {
namespace {

/// The whole cat, facing left, with its paws on the bottom edge.
void paintCat(Canvas& canvas, double x, double size, double lean) {
    const auto placed = canvas.placedAt({x, canvas.bounds().height - 1}, lean);
    canvas.emoji("🐈", {0, -size / 2}, size);
}

void paintSmallCard(Canvas& canvas, Point centre, double tilt, int card, bool faceUp) {
    const auto placed = canvas.placedAt(centre, tilt, 0.24);
    faceUp ? paintCardFace(canvas, card) : paintCardBack(canvas);
}

}  // namespace

Painter pacingCat(int frame) {
    struct Step {
        double x;
        double lean;
        bool turned;
    };
    static constexpr std::array<Step, 5> kSteps{
        {{80, 0, false}, {70, 3, false}, {60, 0, false}, {76, 3, true}, {62, 0, true}}};
    return still([step = kSteps.at(frame)](Canvas& canvas) {
        const auto turned = step.turned ? canvas.mirrored() : Canvas::Scope();
        paintCat(canvas, step.x, 116, step.lean);
    });
}

Painter swayingCat(int frame) {
    return still([=](Canvas& canvas) {
        paintCat(canvas, 72, 108, frame == 0 ? -3 : 4);
        const Point note = frame == 0 ? Point{92, 22} : Point{108, 18};
        canvas.fill(lettering({frame == 0 ? "♪" : "♫"}, note, {32}), kGoldLeaf);
    });
}

Painter gamblingCat(int frame) {
    static constexpr std::array kFaces{"🐱", "😺", "😼", "🙀", "😻", "😸"};
    return still([=](Canvas& canvas) {
        canvas.emoji(kFaces.at(frame), {70, frame == 0 ? 88.0 : 62.0}, 106);
        if (frame >= 1) paintSmallCard(canvas, {53, 112}, -12, kAceOfSpades, frame >= 3);
        if (frame >= 2) paintSmallCard(canvas, {87, 112}, 12, kKingOfHearts, frame >= 4);
    });
}

Painter hoardingCat(int frame) {
    return still([=](Canvas& canvas) {
        constexpr int kStackHeight = 9;
        paintCat(canvas, 88, 104, frame % 2 * 2);
        paintStack(canvas, {17, 126}, 15, std::min(frame + 1, kStackHeight), kRed);
        paintStack(canvas, {38, 132}, 15, frame + 1 - kStackHeight, rgb(0x2F6FC0));
    });
}

}  // namespace pictures
