#include "painters/Awards.h"

#include "painters/Icons.h"
#include "painters/Theme.h"

namespace pictures {
namespace {

constexpr double kStampTilt = -9;

void paintCoin(Canvas& canvas, Point centre, double radius, int lobes, Metal metal) {
    const Shape rim = rosette(centre, lobes, radius);
    canvas.shadow(rim, 4);
    canvas.fill(rim, {metal.light.towards(metal.dark, 0.45), metal.dark.darker(0.22)});
    const Shape face = circle(centre, radius * 0.86);
    canvas.fill(face, {metal.light, metal.dark});
    canvas.stroke(face, {kWhite.faded(0.75), metal.engraving.faded(0.5)}, 1 + radius / 100);
    canvas.stroke(circle(centre, radius * 0.76), metal.engraving.faded(0.6), 0.7 + radius / 100);
}

void paintEngraved(Canvas& canvas, const Shape& shape, Metal metal) {
    {
        const auto lowered = canvas.placedAt({0, 1.2});
        canvas.fill(shape, kWhite.faded(0.5));
    }
    canvas.fill(shape, metal.engraving);
}

}  // namespace

Painter medal(Metal metal, Colour ribbon) {
    return still([=](Canvas& canvas) {
        // The choosers hang a medal 10 pixels below the middle of its button, so it sits high.
        const Point centre{canvas.centre().x, 56};
        for (const bool mirror : {false, true}) {
            const auto side = mirror ? canvas.mirrored() : Canvas::Scope();
            const Point strap{centre.x - 8, 22};
            canvas.fill(figure("M1 0 L13 0 24 24 12 24 Z", strap, 38),
                        ribbon.darker(mirror ? 0 : 0.25));
            canvas.fill(figure("M5.6 0 L8.4 0 19.4 24 16.6 24 Z", strap, 38), kIvory);
        }
        paintCoin(canvas, centre, 31, 18, metal);
        paintEngraved(canvas, figure(icons::kStar.solid, centre + Point{0, -1}, 32), metal);
    });
}

Painter seal(Metal metal, int stars, const Label& level) {
    return [=](Canvas& canvas, const Variant& variant) {
        const auto placed = canvas.placedAt(canvas.centre(), kStampTilt);
        paintCoin(canvas, {}, canvas.centre().x - 5, 30, metal);
        for (int i = 0; i < stars; ++i) {
            const double offset = i - (stars - 1) / 2.0;
            paintEngraved(canvas, figure(icons::kStar.solid, onDial({0, 30}, 82, 22 * offset), 25),
                          metal);
        }
        paintEngraved(canvas, lettering(variant.label, {0, -4}, {48, 152}), metal);
        canvas.stroke(line({-44, 27}, {44, 27}), metal.engraving.faded(0.6), 1.5);
        paintEngraved(
            canvas, lettering(level, {0, 46}, {.size = 21, .maxWidth = 116, .tracking = 1}), metal);
    };
}

Painter failedStamp() {
    return [](Canvas& canvas, const Variant& variant) {
        constexpr Colour kStampInk = rgb(0xF0655A);
        const auto placed = canvas.placedAt(canvas.centre(), kStampTilt);
        canvas.fill(circle({}, 106), kStampInk.faded(0.12));
        canvas.stroke(circle({}, 106), kStampInk, 7);
        canvas.stroke(circle({}, 94), kStampInk, 2);
        for (const double side : {-1, 1}) {
            canvas.stroke(line({-74, 36 * side}, {74, 36 * side}), kStampInk, 3);
            paintIcon(canvas, icons::kCross, {0, 63 * side}, 28, kStampInk);
        }
        canvas.fill(lettering(variant.label, {}, {48, 164}), kStampInk);
    };
}

}  // namespace pictures
