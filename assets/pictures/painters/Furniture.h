#pragma once

#include "painters/Painter.h"
#include "painters/Theme.h"

/// What the screens are furnished with: the felt, panels, titles, fields and bars.
namespace pictures {

void paintFelt(Canvas& canvas);
void paintPanelFace(Canvas& canvas);
void paintPanelEdge(Canvas& canvas);

Painter felt();
Painter panel();
/// The tab on top of a panel. Its lower third, where the panel lies, is clear.
Painter titleTab();
/// Gold words between two rules.
Painter heading();
Painter plate(double radius);
Painter field(double radius);
/// Only an edge, for pictures that lie over their label.
Painter outline(double radius, Colour colour, double width);
Painter separator();
Painter headerBar();
/// Lies over the header's avatar and hides the corners of a square photograph.
Painter avatarFrame();
Painter middleBar();
Painter progressBar();

enum class Side { Left, Right };
/// Holds a hand's points and has its tail on the side of the cards.
Painter bubble(Side tail);
Painter resultBanner(Tone tone);
/// One of `count` frames of a turning ring of dots.
Painter spinner(int frame, int count, Colour colour);

}  // namespace pictures
