/*
 * Builds avatars by stacking emoji on a coloured tile, and paints single emoji as pictures. An
 * avatar is laid down from back to front: tile, pale disc, coat, face, hat and tool, then the edge
 * and the mark of the chosen one. The sitter is clipped to the tile; edge and mark follow after
 * the clip has ended.
 */
#include "painters/Portraits.h"

#include <algorithm>

#include "painters/Plates.h"

namespace pictures {
namespace {

// The catalogue lays avatars edge to edge, so each brings its own gap.
constexpr double kGap = 4;
constexpr double kRadius = 16;

Shape tileOf(const Canvas& canvas) {
    return rounded(canvas.bounds().inset(kGap), kRadius);
}

void paintSitter(Canvas& canvas, const Portrait& portrait) {
    const double middle = canvas.centre().x;
    // One pixel below the tile's edge, so no gap shows under the sitter; the clip trims the rest.
    const double foot = canvas.bounds().height - kGap + 1;
    const double height = portrait.hat ? 100 : 118;
    const double shoulders = portrait.face.needsShoulders ? 18 : 0;
    if (portrait.face.needsShoulders) {
        const Shape coat = oval(Box::around({middle, foot + 6}, 108, 70));
        canvas.fill(coat, portrait.backdrop.darker(0.62));
        canvas.fill(figure("M2 0 L22 0 12 22 Z", {middle, foot - 8}, 36), kIvory);
    }
    // A face without shoulders fills the whole height. One that needs them is 18 smaller and moved
    // up, so its top stays put and the coat shows below: without a hat it spans 118 to 18 above
    // the foot.
    canvas.emoji(portrait.face.emoji, {middle, foot - (height + shoulders) / 2},
                 height - shoulders);
    if (portrait.hat) canvas.emoji(portrait.hat, {middle, 32}, 52);
    if (portrait.tool) {
        const Point corner{31, foot - 28};
        canvas.shadow(circle(corner, 23), 4);
        canvas.fill(circle(corner, 23), kIvory);
        canvas.emoji(portrait.tool, corner, 33);
    }
}

void paintChosenMark(Canvas& canvas) {
    const Box frame = canvas.bounds().inset(kGap);
    canvas.stroke(rounded(frame.inset(4), kRadius - 4), kNight, 3);
    canvas.stroke(rounded(frame, kRadius), kGoldLeaf, 7);
    // The disc juts one pixel past the frame at the top and right, so this must be painted outside
    // the tile's clip.
    const Box disc{frame.right() - 37, frame.y - 1, 38, 38};
    paintIcon(canvas, icons::kTick, disc.centre(), 20, paintPlate(canvas, disc, 19, kGo).icon);
}

}  // namespace

// The closure copies the portrait but only the pointers to its emoji, so those strings must
// outlive the painter.
Painter avatar(Portrait portrait, bool chosen) {
    return still([=](Canvas& canvas) {
        const Colour backdrop = portrait.backdrop.lighter(chosen ? 0.25 : 0);
        canvas.fill(tileOf(canvas), {backdrop.lighter(0.25), backdrop.darker(0.2)});
        {
            const auto inside = canvas.clippedTo(tileOf(canvas));
            canvas.fill(circle(canvas.centre(), 56), kWhite.faded(0.16));
            paintSitter(canvas, portrait);
        }
        canvas.stroke(tileOf(canvas), backdrop.lighter(0.5), 1.5);
        if (chosen) paintChosenMark(canvas);
    });
}

Painter emptyAvatar() {
    return still([](Canvas& canvas) {
        canvas.fill(tileOf(canvas), kSlate.face);
        paintIcon(canvas, icons::kPerson, canvas.centre(), 88, rgb(0xB4C0D8));
    });
}

Painter pictogram(const char* emoji) {
    return still([=](Canvas& canvas) {
        canvas.emoji(emoji, canvas.centre(),
                     std::min(canvas.bounds().width, canvas.bounds().height) - 2);
    });
}

}  // namespace pictures
