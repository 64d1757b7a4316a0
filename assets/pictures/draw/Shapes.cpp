/*
 * Makes the outlines that a canvas fills or strokes. Each function returns a closure that holds
 * its measurements and adds to Cairo's current path when it is called; nothing is painted here.
 * Curved shapes are built from `joinArc`, and ovals and figures are drawn in simple units and then
 * fitted with `stretched`. `figure` reads its text anew at each call, so a mistake in the steps
 * throws when the shape is drawn, not when it is made.
 */
#include "draw/Shapes.h"

#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace pictures {
namespace {

template <std::size_t count>
std::array<double, count> readNumbers(std::istream& steps) {
    std::array<double, count> numbers{};
    for (double& number : numbers) {
        if (!(steps >> number)) throw std::runtime_error("a figure's step lacks a number");
    }
    return numbers;
}

// Carries out one step, reading exactly as many numbers as its letter needs. Circles and arcs
// begin an outline of their own, so no line joins them to the step before.
void traceStep(cairo_t* cairo, char letter, std::istream& steps) {
    if (letter == 'M' || letter == 'L') {
        const auto [x, y] = readNumbers<2>(steps);
        (letter == 'M' ? cairo_move_to : cairo_line_to)(cairo, x, y);
    } else if (letter == 'C') {
        const auto [x1, y1, x2, y2, x, y] = readNumbers<6>(steps);
        cairo_curve_to(cairo, x1, y1, x2, y2, x, y);
    } else if (letter == 'O') {
        const auto [x, y, radius] = readNumbers<3>(steps);
        circle({x, y}, radius)(cairo);
    } else if (letter == 'A') {
        const auto [x, y, radius, from, to] = readNumbers<5>(steps);
        arc({x, y}, radius, from, to)(cairo);
    } else if (letter == 'Z') {
        cairo_close_path(cairo);
    } else {
        throw std::runtime_error(std::string("unknown step in a figure: ") + letter);
    }
}

// Cairo measures angles from the right, so 90 degrees are taken off to start from straight up. If
// the path has a current point, Cairo first draws a line from it to the start of the arc, which is
// what links the corners and lobes below.
void joinArc(cairo_t* cairo, Point centre, double radius, double from, double to) {
    cairo_arc(cairo, centre.x, centre.y, radius, radians(from - 90), radians(to - 90));
}

/// `shape` as it looks when stretched and then moved.
Shape stretched(const Shape& shape, Point origin, double across, double down) {
    return [=](cairo_t* cairo) {
        cairo_save(cairo);
        cairo_translate(cairo, origin.x, origin.y);
        cairo_scale(cairo, across, down);
        shape(cairo);
        // Restoring the state keeps the path, which is not part of it. A later stroke therefore
        // has an even width even where the shape was stretched unevenly.
        cairo_restore(cairo);
    };
}

}  // namespace

Shape rounded(Box box, double radius) {
    return [=](cairo_t* cairo) {
        // The corner arcs are centred on a box that is `radius` smaller on each side. Going
        // clockwise from the top right, `joinArc` adds the straight sides between them.
        const Box centres = box.inset(radius);
        cairo_new_sub_path(cairo);
        joinArc(cairo, {centres.right(), centres.y}, radius, 0, 90);
        joinArc(cairo, {centres.right(), centres.bottom()}, radius, 90, 180);
        joinArc(cairo, {centres.x, centres.bottom()}, radius, 180, 270);
        joinArc(cairo, {centres.x, centres.y}, radius, 270, 360);
        cairo_close_path(cairo);
    };
}

Shape circle(Point centre, double radius) {
    return arc(centre, radius, 0, 360);
}

Shape oval(Box box) {
    // A circle of radius 1 scaled by half the width and half the height fills the box exactly.
    return stretched(circle({}, 1), box.centre(), box.width / 2, box.height / 2);
}

Shape line(Point from, Point to) {
    return [=](cairo_t* cairo) {
        cairo_move_to(cairo, from.x, from.y);
        cairo_line_to(cairo, to.x, to.y);
    };
}

Shape arc(Point centre, double radius, double from, double to) {
    return [=](cairo_t* cairo) {
        // Drops the current point, or a line would run to the arc from whatever was drawn before.
        cairo_new_sub_path(cairo);
        joinArc(cairo, centre, radius, from, to);
    };
}

Shape star(Point centre, int points, double outerRadius, double innerRadius) {
    return [=](cairo_t* cairo) {
        cairo_new_sub_path(cairo);
        // Outer and inner corners alternate, starting with a tip straight up. With 5 points there
        // are 10 corners, 36 degrees apart.
        for (int i = 0; i < 2 * points; ++i) {
            const Point corner =
                onDial(centre, i % 2 ? innerRadius : outerRadius, 180.0 * i / points);
            cairo_line_to(cairo, corner.x, corner.y);
        }
        cairo_close_path(cairo);
    };
}

Shape rosette(Point centre, int lobes, double radius) {
    return [=](cairo_t* cairo) {
        // Neighbouring lobes just touch: half the distance between their centres, (radius - lobe)
        // * `halfStep`, equals the lobe's radius. With 6 lobes and a radius of 30, `halfStep` is
        // 0.5, so lobes of radius 10 sit 20 from the centre.
        const double halfStep = std::sin(radians(180.0 / lobes));
        const double lobe = radius * halfStep / (1 + halfStep);
        cairo_new_sub_path(cairo);
        for (int i = 0; i < lobes; ++i) {
            const double angle = 360.0 * i / lobes;
            joinArc(cairo, onDial(centre, radius - lobe, angle), lobe, angle - 80, angle + 80);
        }
        cairo_close_path(cairo);
    };
}

Shape figure(std::string_view steps, Point centre, double size) {
    // The steps are copied into a string because the shape can outlive the text behind the view.
    const Shape onGrid = [text = std::string(steps)](cairo_t* cairo) {
        std::istringstream stream(text);
        for (char letter = 'M'; !(stream >> std::ws).eof();) {
            // Without a new letter the last one is used again, so "L 1 2 3 4" draws two lines.
            // Numbers at the very start count as a move, and empty steps add nothing.
            if (std::isalpha(stream.peek())) stream >> letter;
            traceStep(cairo, letter, stream);
        }
    };
    // Sizes are relative to the grid of 24: a size of 48 doubles every coordinate, and the grid's
    // middle lands on `centre`.
    const double scale = size / kFigureGrid;
    return stretched(onGrid, centre + Point{-size / 2, -size / 2}, scale, scale);
}

}  // namespace pictures
