#include "painters/Chips.h"

#include <algorithm>
#include <array>
#include <vector>

#include "painters/Plates.h"

namespace pictures {
namespace {

struct Stack {
    Point foot;  ///< In chip radii from the front of the heap.
    int chips;
    Colour colour;
};

// In the order in which a heap gains them.
constexpr std::array<Stack, 7> kHeap{{
    {{0, 0}, 3, kRed},
    {{1.05, -0.75}, 5, rgb(0x2F6FC0)},
    {{-1.05, -0.75}, 6, rgb(0x2C9A5C)},
    {{0, -1.4}, 8, rgb(0x3A4050)},
    {{2.05, -0.05}, 2, rgb(0x8150C4)},
    {{-2.05, -0.05}, 4, rgb(0xDE9F2E)},
    {{1.9, -1.45}, 7, rgb(0xDE9F2E)},
}};

void paintChipFace(Canvas& canvas, Colour colour) {
    canvas.fill(circle({}, 1), colour.lighter(0.08));
    {
        const auto face = canvas.clippedTo(circle({}, 1));
        for (int angle = 0; angle < 360; angle += 60) {
            const auto turned = canvas.placedAt({}, angle);
            canvas.fill(rounded({-0.18, -1.1, 0.36, 0.36}, 0), kIvory);
        }
    }
    canvas.fill(circle({}, 0.6), colour.darker(0.15));
    canvas.stroke(circle({}, 0.6), kIvory.faded(0.9), 0.06);
    paintIcon(canvas, icons::kSpade, {0, -0.02}, 0.7, kIvory);
}

void paintHeap(Canvas& canvas, Point front, double radius, int stacks) {
    std::vector heap(kHeap.begin(), kHeap.begin() + stacks);
    std::ranges::sort(heap, {}, [](const Stack& stack) { return stack.foot.y; });
    const auto [left, right] =
        std::ranges::minmax(heap, {}, [](const Stack& s) { return s.foot.x; });
    const double middle = (left.foot.x + right.foot.x) / 2;
    for (const Stack& stack : heap) {
        const Point offset{(stack.foot.x - middle) * radius, stack.foot.y * radius};
        paintStack(canvas, front + offset, radius, stack.chips, stack.colour);
    }
}

}  // namespace

void paintChip(Canvas& canvas, Point centre, double radius, Colour colour) {
    canvas.shadow(circle(centre, radius), radius / 8);
    const auto placed = canvas.placedAt(centre, 0, radius);
    paintChipFace(canvas, colour);
}

void paintStack(Canvas& canvas, Point foot, double radius, int chips, Colour colour) {
    constexpr double kThickness = 0.25;
    constexpr double kFlattening = 0.46;
    for (int i = 0; i < chips; ++i) {
        const Point sway{0.04 * radius * (i * 7 % 3 - 1), -kThickness * radius * i};
        const auto placed = canvas.placedAt(foot + sway, 0, radius);
        const Shape rim = figure("M0 9 L24 9 24 12 C24 19.4 0 19.4 0 12 Z", {}, 2);
        canvas.fill(rim, colour.darker(0.25));
        {
            const auto onRim = canvas.clippedTo(rim);
            for (const double x : {-0.82, -0.2, 0.42}) {
                canvas.fill(rounded({x + i % 2 * 0.2, -1, 0.24, 2}, 0), kIvory.darker(0.14));
            }
        }
        canvas.stroke(rim, colour.darker(0.65), 0.035);
        const auto raised = canvas.placedAt({0, -kThickness});
        const auto tilted = canvas.flattened(kFlattening);
        paintChipFace(canvas, colour);
    }
}

Painter shopTier(int stacks) {
    return [=](Canvas& canvas, const Variant& variant) {
        paintHeap(canvas, {60, std::min(68.0 + 4 * stacks, 84.0)},
                  std::max(30.0 - 2.4 * stacks, 18.0), stacks);
        paintWords(canvas, variant.label, {128, canvas.centre().y}, {34, 218, Align::Left},
                   kGoldLeaf);
    };
}

Painter welcomePack() {
    return still([](Canvas& canvas) {
        canvas.emoji("🎁", {60, canvas.centre().y}, 80);
        paintHeap(canvas, {190, 80}, 22, 3);
    });
}

Painter reward(int stacks) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Point middle = canvas.centre();
        canvas.glow(middle, middle.y, kGold.faded(0.5));
        paintHeap(canvas, middle + Point{0, 50}, 40, stacks);
        for (const Point at : {Point{-120, -40}, {-72, -76}, {138, -14}}) {
            canvas.fill(star(middle + at, 4, 13, 3.5), kGoldLeaf);
        }
        const Box tag = Box::around(middle + Point{0, 84}, 190, 52);
        paintWords(canvas, variant.label, tag.centre(), {32, 160},
                   paintPlate(canvas, tag, 26, kBrass).ink);
    };
}

}  // namespace pictures
