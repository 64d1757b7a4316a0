#pragma once

#include <functional>
#include <string_view>

#include <cairo.h>

#include "draw/Geometry.h"

namespace pictures {

/// Adds an outline to Cairo's current path.
using Shape = std::function<void(cairo_t*)>;

Shape rounded(Box box, double radius);
Shape circle(Point centre, double radius);
Shape oval(Box box);
Shape line(Point from, Point to);
/// Angles are in degrees, clockwise from straight up.
Shape arc(Point centre, double radius, double from, double to);
Shape star(Point centre, int points, double outerRadius, double innerRadius);
/// A disc with a rim of round lobes.
Shape rosette(Point centre, int lobes, double radius);

/// The side of the square on which figures are designed.
inline constexpr double kFigureGrid = 24;

/// A figure scaled from its grid to `size`. `steps` are letters, each followed by its numbers:
/// `M x y` moves, `L x y` draws a line, `C x1 y1 x2 y2 x y` a curve, `O x y r` a circle and
/// `A x y r from to` an arc; `Z` closes the outline. A letter holds until the next one.
Shape figure(std::string_view steps, Point centre, double size);

}  // namespace pictures
