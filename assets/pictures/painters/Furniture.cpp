/*
 * Paints the larger pieces of the screens: backgrounds, frames, bars, titles, a bubble, a banner
 * and a spinner. Three functions paint at once on the canvas they are given, so that other
 * painters can build on them; the rest return a closure that keeps its arguments by value and
 * paints only when it is called. Those that show a label read it from the variant, and the others
 * are wrapped in `still`. Within a painter the order of calls is the stacking order. Many
 * positions are fixed pixels, so a change to a picture's size must be checked against them.
 */
#include "painters/Furniture.h"

#include "painters/Chips.h"
#include "painters/Plates.h"

namespace pictures {
namespace {

constexpr double kPanelRadius = 34;
constexpr double kPanelMargin = 2;

void paintSuitPattern(Canvas& canvas) {
    constexpr double kPitch = 80;
    // Rows lie half a pitch, 40 pixels, apart. The extra half pitch in the limit adds a row
    // centred at or below the lower edge, whose tips may still reach into the picture.
    for (int row = 0; row * kPitch / 2 < canvas.bounds().height + kPitch / 2; ++row) {
        for (int column = 0; column * kPitch <= canvas.bounds().width; ++column) {
            // Odd rows move half a pitch to the right. The division by 2.0 matters, as a
            // whole-number division would lose the half. Row 3, column 1 lies at 1.5 * 80 = 120
            // across and 120 down.
            const Point at{(column + row % 2 / 2.0) * kPitch, row * kPitch / 2};
            // A row alternates between two suits, as each column adds 2. The term `row / 2` makes
            // the suit two rows further down differ by 3 and not by 2, so columns run through all
            // four suits. Row 3, column 1 gives (3 + 2 + 1) % 4 = 2, a club.
            paintIcon(canvas, icons::kSuits[(row + 2 * column + row / 2) % 4], at, 18,
                      kBlack.faded(0.075));
        }
    }
}

}  // namespace

void paintFelt(Canvas& canvas) {
    const Box all = canvas.bounds();
    canvas.fill(rounded(all, 0), kFelt.bottom);
    canvas.glow({all.centre().x, all.height * 0.44}, all.height * 0.8, kFelt.top);
    paintSuitPattern(canvas);
}

void paintPanelFace(Canvas& canvas) {
    // One pixel further in than the margin, and with a radius one smaller to keep the corners
    // concentric. The face thus ends beneath the gold edge, which covers 2 to 6 pixels from the
    // border, and no gap shows between them.
    canvas.fill(rounded(canvas.bounds().inset(kPanelMargin + 1), kPanelRadius - 1),
                {rgb(0x233659), kNight});
}

void paintPanelEdge(Canvas& canvas) {
    const Box box = canvas.bounds().inset(kPanelMargin);
    canvas.stroke(rounded(box.inset(2), kPanelRadius - 2), kGoldLeaf, 4);
    canvas.stroke(rounded(box.inset(12.5), kPanelRadius - 12), kGold.faded(0.3), 1);
}

Painter felt() {
    return still([](Canvas& canvas) {
        paintFelt(canvas);
        // The weave goes on last, over the suits too. It is left out of `paintFelt`, so whoever
        // calls that directly gets the felt without it.
        canvas.weave();
    });
}

Painter panel() {
    return still([](Canvas& canvas) {
        paintPanelFace(canvas);
        paintPanelEdge(canvas);
    });
}

Painter titleTab() {
    return [](Canvas& canvas, const Variant& variant) {
        constexpr double kPanelTop = 92 + kPanelMargin;
        // The plate below reaches from 4 down to 128, but this clip cuts it off at 94, so its
        // lower edge does not show and the tab seems to grow out of the panel. The clip lasts as
        // long as this variable, so it must keep its name and stay in scope.
        const auto abovePanel =
            canvas.clippedTo(rounded({0, 0, canvas.bounds().width, kPanelTop}, 0));
        const Point middle{canvas.centre().x, 51};
        paintPlate(canvas, {middle.x - 250, 4, 500, 124}, 30, {{rgb(0xCB3B33), rgb(0x771915)}});
        const Type type{44, 380};
        paintWords(canvas, variant.label, middle, type, kIvory);
        // Measured with the same type as the words, so the diamonds move with the label. Words 200
        // pixels wide put them 126 pixels to either side of the middle.
        const double reach = letteringWidth(variant.label, type) / 2 + 26;
        for (const double side : {-reach, reach}) {
            paintIcon(canvas, icons::kDiamond, middle + Point{side, 0}, 18, kGoldLeaf);
        }
    };
}

Painter heading() {
    return [](Canvas& canvas, const Variant& variant) {
        const Point middle = canvas.centre();
        const Type type{30, 400};
        paintWords(canvas, variant.label, middle, type, kGold);
        const double reach = letteringWidth(variant.label, type) / 2 + 18;
        // Both rules start beside the words and fade outwards, one to the left border and one to
        // the right.
        paintRule(canvas, middle + Point{-reach, 0}, 0);
        paintRule(canvas, middle + Point{reach, 0}, canvas.bounds().width);
    };
}

Painter plate(double radius) {
    return still([=](Canvas& canvas) { paintFullPlate(canvas, radius, kNavy); });
}

Painter field(double radius) {
    return still([=](Canvas& canvas) { paintWell(canvas, canvas.bounds(), radius); });
}

Painter outline(double radius, Colour colour, double width) {
    return still([=](Canvas& canvas) {
        canvas.stroke(rounded(canvas.bounds().inset(width / 2 + 1), radius), colour, width);
    });
}

Painter separator() {
    return still(
        [](Canvas& canvas) { canvas.fill(rounded(canvas.bounds(), 0), kGold.faded(0.22)); });
}

Painter headerBar() {
    return still([](Canvas& canvas) {
        // The bar is 122 pixels high; the picture's margin holds its shadow.
        const Box bar = Box::around(canvas.centre(), canvas.bounds().width + 20, 122);
        // The bar is 20 pixels wider than the picture, so its two ends lie outside and only its
        // long edges are seen.
        canvas.shadow(rounded(bar, 0), 8);
        canvas.fill(rounded(bar, 0), {rgb(0x233659), kNight});
        canvas.fill(rounded({bar.x, bar.bottom() - 1, bar.width, 3}, 0), kGoldLeaf);

        const Point balance = canvas.centre() + Point{0, 29};
        const Box purse{balance.x - 158, balance.y - 22, 340, 44};
        canvas.fill(rounded(purse, 22), kBlack.faded(0.4));
        canvas.stroke(rounded(purse, 22), kGold.faded(0.3), 1.5);
        // The chip has the radius of the purse's round end and the same centre, so it fills that
        // end exactly.
        paintChip(canvas, {purse.x + 22, balance.y}, 22, kRed);
    });
}

Painter avatarFrame() {
    return still([](Canvas& canvas) {
        const Box box = Box::around(canvas.centre(), 134, 134);
        // The dark band comes first, 11 pixels wide from the edge inwards, since both gold lines
        // lie on top of it.
        canvas.stroke(rounded(box.inset(5.5), 14), kNight, 11);
        canvas.stroke(rounded(box.inset(2), 17), kGoldLeaf, 4);
        canvas.stroke(rounded(box.inset(10), 11), kGold.faded(0.8), 1.5);
    });
}

Painter middleBar() {
    return still([](Canvas& canvas) {
        const Box all = canvas.bounds();
        const Point middle = canvas.centre();
        canvas.fill(rounded(all, 0), rgb(0x04200F).faded(0.45));
        for (const double y : {0.0, all.height - 2}) {
            canvas.fill(rounded({0, y, all.width, 2}, 0), kGold.faded(0.8));
        }
        // The thin lines keep 7 pixels from the border at the top and at the bottom. The second
        // offset is 8 because it counts the line's own pixel.
        for (const double y : {7.0, all.height - 8}) {
            canvas.fill(rounded({0, y, all.width, 1}, 0), kGold.faded(0.3));
        }
        // Four suits 60 apart have their centres at -90, -30, 30 and 90, so the row is centred.
        // Another number of suits needs another start, and the rules below must move as well.
        double x = middle.x - 90;
        for (const Icon& suit : icons::kSuits) {
            paintIcon(canvas, suit, {x, middle.y}, 34, kGold.faded(0.55));
            x += 60;
        }
        paintRule(canvas, middle + Point{-132, 0}, 40);
        paintRule(canvas, middle + Point{132, 0}, all.width - 40);
    });
}

Painter progressBar() {
    return still([](Canvas& canvas) {
        const Box all = canvas.bounds();
        canvas.fill(rounded(all, all.height / 2), kBrass.face);
        canvas.fill(rounded({9, 3, all.width - 18, 7}, 3.5), kWhite.faded(0.35));
    });
}

Painter bubble(Side tail) {
    return still([=](Canvas& canvas) {
        // Everything is laid out with the tail on the right, and the left version is the same
        // drawing mirrored. The empty scope only gives both branches one type. No words are
        // painted here that mirroring could turn round.
        const auto turned = tail == Side::Left ? canvas.mirrored() : Canvas::Scope();
        // The label lies 10 pixels from the middle of the picture, away from the tail.
        const Box body =
            Box::around(canvas.centre() + Point{-10, 0}, canvas.bounds().width - 24, 60);
        // The tail goes first, so the plate covers the edge where they join.
        canvas.fill(figure("M4 2 L20 12 4 22 Z", {body.right() + 5, body.centre().y}, 26),
                    kGoldLeaf);
        paintPlate(canvas, body, 20, kNavy);
    });
}

Painter resultBanner(Tone tone) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Box box = Box::around(canvas.centre(), canvas.bounds().width - 15, 124);
        paintPlate(canvas, box, box.height / 2, tone);
        // Inset and radius shrink by the same 11 pixels, which keeps this line parallel to the
        // plate's round ends.
        canvas.stroke(rounded(box.inset(11), box.height / 2 - 11), tone.ink.top.faded(0.4), 1.5);
        const Type type{64, 420};
        paintWords(canvas, variant.label, box.centre(), type, tone.ink);
        const double reach = letteringWidth(variant.label, type) / 2 + 36;
        for (const double side : {-reach, reach}) {
            paintIcon(canvas, icons::kSpade, box.centre() + Point{side, 0}, 28, tone.icon);
        }
    };
}

Painter spinner(int frame, int count, Colour colour) {
    return still([=](Canvas& canvas) {
        constexpr int kDots = 10;
        const double radius = canvas.bounds().width / 2;
        canvas.fill(circle(canvas.centre(), radius - 1), kNight.faded(0.85));
        for (int i = 0; i < kDots; ++i) {
            const double age = double(i) / kDots;
            // Each later dot trails further behind the first, up to 288 degrees for the last.
            // Frame 3 of 12 has its first dot at 90 and its sixth at 90 - 160 = -70. Frame `count`
            // would equal frame 0, so the frames loop without a jump.
            const Point at =
                onDial(canvas.centre(), radius * 0.62, 360.0 * frame / count - 320 * age);
            // Dots shrink from a radius of 7.5 to 3 and fade from full strength to 0.28 along the
            // tail.
            canvas.fill(circle(at, 7.5 - 5 * age), colour.faded(1 - 0.8 * age));
        }
    });
}

}  // namespace pictures
