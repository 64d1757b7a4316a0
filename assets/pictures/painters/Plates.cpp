/*
 * Paints the plates behind buttons and badges, and builds the button painters on them. A button
 * that has states passes the variant's state to a plate function, which adapts the tone, paints
 * the face and returns the adapted tone. The button then paints its words and icon with that
 * returned tone; with the one it was given, a disabled button would keep its bright lettering. The
 * painters copy their arguments and keep nothing between calls, so one painter can serve several
 * variants.
 */
#include "painters/Plates.h"

#include <algorithm>

namespace pictures {
namespace {

constexpr int kLevelCount = 5;

/// The colour under a lamp: brighter in its own hue, and the more so the darker it is.
Colour lit(Colour colour) {
    // The brightest channel rises by exactly 0.19 and the others in proportion, which keeps the
    // hue. A brightest channel of 0.2 gives a gain of 1.95, one of 0.8 only about 1.24. At least
    // one channel must be above zero, as it is the divisor.
    const double gain = 1 + 0.19 / std::max({colour.red, colour.green, colour.blue});
    const auto raised = [gain](double channel) { return std::min(1.0, channel * gain); };
    return Colour{raised(colour.red), raised(colour.green), raised(colour.blue)}.lighter(0.05);
}

Tone toneIn(State state, Tone tone) {
    // A disabled plate drops its own tone altogether, so all of them look alike whatever their
    // colour was. A lit one changes only its face and keeps its ink and icon colours.
    if (state == State::Disabled) {
        const Colour dim = rgb(0x8FA39C).faded(0.6);
        return {rgb(0x0F2A24).faded(0.72), dim, dim};
    }
    if (state == State::Lit) tone.face = {lit(tone.face.top), lit(tone.face.bottom)};
    return tone;
}

/// The plate of a choice: quiet until it is chosen.
Tone paintChoice(Canvas& canvas, Box box, double radius, State state) {
    // The state is not passed on, so the plate is plain brass and is not brightened a second time.
    if (state == State::Lit) return paintPlate(canvas, box, radius, kBrass);
    // Scales the opacity of the face, the edge and the returned ink alike, so a disabled choice
    // fades as a whole.
    const double strength = state == State::Disabled ? 0.35 : 1;
    const Shape outline = rounded(box.inset(1), radius - 1);
    canvas.fill(outline, {rgb(0x344C7A).faded(strength), rgb(0x22345A).faded(strength)});
    canvas.stroke(outline, kGold.faded(0.45 * strength), 1.5);
    return {kNight, kIvory.faded(strength), kGold.faded(strength)};
}

}  // namespace

Tone paintPlate(Canvas& canvas, Box box, double radius, Tone tone, State state) {
    tone = toneIn(state, tone);
    // Half the width of the gold edge, so that the stroke of 2.5 ends exactly at the border of the
    // box.
    const Shape outline = rounded(box.inset(1.25), radius - 1.25);
    // Painted flat: the face is translucent, and a shadow would show through it.
    if (state == State::Disabled) {
        canvas.fill(outline, tone.face);
        canvas.stroke(outline, rgb(0x4E6B61), 2);
        return tone;
    }
    canvas.shadow(outline, 4);
    canvas.fill(outline, tone.face);
    // Starts where the gold edge stops, 2.5 pixels in. Light at the top and dark at the bottom
    // make the plate look raised.
    canvas.stroke(rounded(box.inset(3.5), radius - 3.5), {kWhite.faded(0.26), kBlack.faded(0.2)},
                  2);
    canvas.stroke(outline, state == State::Lit ? Paint{kWhite, kGoldLeaf.top} : kGoldLeaf, 2.5);
    return tone;
}

Tone paintFullPlate(Canvas& canvas, double radius, Tone tone, State state) {
    const Box box = canvas.bounds().inset(3);
    // On a canvas 96 high the box is 90 high, so a radius of 0 becomes 45. A square canvas then
    // gets a disc.
    return paintPlate(canvas, box, radius > 0 ? radius : box.height / 2, tone, state);
}

void paintWell(Canvas& canvas, Box box, double radius) {
    canvas.fill(rounded(box, radius), {rgb(0x060B16), rgb(0x121E36)});
    canvas.stroke(rounded(box.inset(1), radius - 1), kGold.faded(0.65), 2);
}

void paintWords(Canvas& canvas, const Label& label, Point at, Type type, Paint ink) {
    const Shape words = lettering(label, at, type);
    // Green contributes most to how bright a colour looks, so it alone decides whether the ink
    // counts as light.
    if (ink.top.green > 0.7) {
        // The shadow drops by a twentieth of the type size, in whole pixels and at least one: 2
        // for size 44, 1 for size 16. The shift ends with this block, so the words themselves stay
        // in place.
        const auto lowered = canvas.placedAt({0, std::max(1.0, std::round(type.size / 20))});
        canvas.fill(words, kBlack.faded(0.4 * ink.top.alpha));
    }
    canvas.fill(words, ink);
}

void paintRule(Canvas& canvas, Point from, double toX) {
    // Gradients run downwards, so the rule is painted on its side.
    const auto turned = canvas.placedAt(from, toX > from.x ? -90 : 90);
    // Two pixels wide and centred on the line, with its strong end at `from`. From 300 to 40 it is
    // 260 long and is turned by 90 to point left.
    canvas.fill(rounded({-1, 0, 2, std::abs(toX - from.x)}, 1),
                {kGold.faded(0.85), kGold.faded(0)});
}

Painter iconButton(Icon icon, Tone tone, double radius) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Tone shown = paintFullPlate(canvas, radius, tone, variant.state);
        const double size = canvas.bounds().height * 0.49;
        if (variant.state != State::Disabled) {
            // A darker copy just below gives the icon depth. It is taken from the unlit face, and
            // is left out when the button is disabled.
            paintIcon(canvas, icon, canvas.centre() + Point{0, 1.5}, size,
                      tone.face.bottom.darker(0.45));
        }
        paintIcon(canvas, icon, canvas.centre(), size, shown.icon);
    };
}

Painter wordButton(Tone tone, double size, double radius) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Tone shown = paintFullPlate(canvas, radius, tone, variant.state);
        paintWords(canvas, variant.label, canvas.centre(), {size, canvas.bounds().width * 0.84},
                   shown.ink);
    };
}

Painter dottedButton(Icon icon) {
    return [=](Canvas& canvas, const Variant& variant) {
        iconButton(icon)(canvas, variant);
        // With its rim the dot reaches 12.25 pixels from its centre, so it stays clear of the
        // corner's two borders.
        const Shape dot = circle({canvas.bounds().width - 14, 14}, 11);
        canvas.fill(dot, {rgb(0xFF6A5C), kRed});
        canvas.stroke(dot, kIvory, 2.5);
    };
}

Painter modeButton(Icon suit, Tone tone) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Tone shown = paintFullPlate(canvas, 24, tone, variant.state);
        const Point emblem{60, canvas.centre().y};
        canvas.fill(circle(emblem, 34), {rgb(0x070D1A), rgb(0x1A2A4A)});
        canvas.stroke(circle(emblem, 34), kGold.faded(0.7), 1.5);
        paintIcon(canvas, suit, emblem, 36, kGoldLeaf);
        // The emblem ends at 94, so the words start 18 pixels to its right whatever their length.
        paintWords(canvas, variant.label, {112, emblem.y}, {42, 340, Align::Left}, shown.ink);
    };
}

Painter levelButton(int stars) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Tone shown = paintFullPlate(canvas, 24, kNavy, variant.state);
        // The right quarter stays free for the medal.
        paintWords(canvas, variant.label, {32, stars > 0 ? 42.0 : 56.0}, {40, 250, Align::Left},
                   shown.ink);
        // Without stars the words stand in the middle of the height and the sliders take the place
        // at the right. The return skips the row of stars.
        if (stars == 0) return paintIcon(canvas, icons::kSliders, {334, 56}, 44, shown.icon);
        for (int i = 0; i < kLevelCount; ++i) {
            // Five stars are always painted, 25 apart. With `stars` at 3, the first three are gold
            // and the last two faint.
            paintIcon(canvas, icons::kStar, {42.0 + 25 * i, 84}, 19,
                      i < stars ? kGoldLeaf : kWhite.faded(0.16));
        }
    };
}

Painter actionButton(Tone tone) {
    return [=](Canvas& canvas, const Variant& variant) {
        // The rows of these buttons overlap, so the face keeps a clear margin.
        const Box face = Box::around(canvas.centre(), 197, 86);
        const Tone shown = paintPlate(canvas, face, 22, tone, variant.state);
        const bool chinese = variant.label.language == Language::SimplifiedChinese ||
                             variant.label.language == Language::TraditionalChinese;
        // Chinese labels get larger type than the others, within the same width.
        paintWords(canvas, variant.label, face.centre(), {chinese ? 40.0 : 34.0, 168}, shown.ink);
    };
}

Painter option(Icon icon) {
    return [=](Canvas& canvas, const Variant& variant) {
        const Tone shown = paintChoice(canvas, canvas.bounds().inset(1), 14, variant.state);
        const Type type{26, canvas.bounds().width - 26};
        const double iconRoom = icon.solid.empty() ? 0 : 40;
        // Moving the words by half the icon's room centres icon and words as a group. Words 100
        // wide reach from -30 to 70 around the middle, and the icon from -70 to -42.
        const Point words = canvas.centre() + Point{iconRoom / 2, 0};
        const double left = words.x - letteringWidth(variant.label, type) / 2;
        paintIcon(canvas, icon, {left - 26, words.y}, 28, shown.icon);
        paintWords(canvas, variant.label, words, type, shown.ink);
    };
}

Painter periodTab() {
    return [](Canvas& canvas, const Variant& variant) {
        const Box face = Box::around(canvas.centre(), canvas.bounds().width - 9, 66);
        const Tone shown = paintChoice(canvas, face, 18, variant.state);
        paintWords(canvas, variant.label, face.centre(), {30, face.width - 24}, shown.ink);
    };
}

Painter checkBox(bool ticked) {
    return still([=](Canvas& canvas) {
        const Box box = canvas.bounds().inset(2);
        if (!ticked) return paintWell(canvas, box, 9);
        // The plate is painted while the arguments are worked out, before `paintIcon` runs, so the
        // tick lies on top of it.
        paintIcon(canvas, icons::kTick, box.centre(), 22, paintPlate(canvas, box, 9, kBrass).icon);
    });
}

Painter badge(Icon icon, Tone tone, double diameter) {
    return still([=](Canvas& canvas) {
        paintPlate(canvas, Box::around(canvas.centre(), diameter, diameter), diameter / 2, tone);
        paintIcon(canvas, icon, canvas.centre(), diameter * 0.52, tone.icon);
    });
}

}  // namespace pictures
