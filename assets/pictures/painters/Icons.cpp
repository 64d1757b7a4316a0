/*
 * Paints an icon's pen strokes, scaled with its size, and then its filled figure.
 */
#include "painters/Icons.h"

namespace pictures {

void paintIcon(Canvas& canvas, const Icon& icon, Point centre, double size, Paint paint) {
    canvas.stroke(figure(icon.drawn, centre, size), paint, icon.pen * size / kFigureGrid);
    canvas.fill(figure(icon.solid, centre, size), paint);
}

}  // namespace pictures
