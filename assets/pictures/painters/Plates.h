#pragma once

#include "painters/Icons.h"
#include "painters/Painter.h"
#include "painters/Theme.h"

namespace pictures {

/// A raised plate with a gold edge, the face of every button. Returns its tone in that state.
Tone paintPlate(Canvas& canvas, Box box, double radius, Tone tone, State state = State::Normal);
/// A plate that fills the canvas, leaving room for its shadow. A radius of 0 makes its ends round.
Tone paintFullPlate(Canvas& canvas, double radius, Tone tone, State state = State::Normal);
/// A sunken field that a label is shown on.
void paintWell(Canvas& canvas, Box box, double radius);
/// Paints words, with a shadow under them if the ink is light.
void paintWords(Canvas& canvas, const Label& label, Point at, Type type, Paint ink);
/// A level gold line that starts at `from` and has faded away at `toX`.
void paintRule(Canvas& canvas, Point from, double toX);

/// A plate with an icon: round, unless `radius` gives its corners.
Painter iconButton(Icon icon, Tone tone = kNavy, double radius = 0);
/// A plate with words in its middle: round, unless `radius` gives its corners.
Painter wordButton(Tone tone, double size, double radius = 0);
/// An icon button with a red dot that asks for attention.
Painter dottedButton(Icon icon);
Painter modeButton(Icon suit, Tone tone);
/// `stars` of five show how hard the level is; the custom level has none.
Painter levelButton(int stars);
Painter actionButton(Tone tone);
/// One of a few choices; the chosen one is brass.
Painter option(Icon icon = {});
Painter periodTab();
Painter checkBox(bool ticked);
/// A small disc with an icon, `diameter` pixels wide, in the middle of the picture.
Painter badge(Icon icon, Tone tone, double diameter);

}  // namespace pictures
