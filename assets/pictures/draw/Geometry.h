/*
 * Provides the points, sizes and boxes that painting code measures with, and the conversion from
 * degrees. The y axis points down, so a box's bottom is its larger y and a positive angle turns
 * clockwise.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace pictures {

/// In pixels from the top left of a picture.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

// Whole pixels, as bitmaps and surfaces need them; `Box` uses fractions for placing things inside.
struct Size {
    int width = 0;
    int height = 0;
};

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    // Takes `by` off all four sides, so width and height shrink by twice that: a 100 by 40 box
    // inset by 5 becomes 90 by 30 around the same centre. A negative value enlarges the box.
    constexpr Box inset(double by) const {
        return around(centre(), width - 2 * by, height - 2 * by);
    }
};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The point at `distance` from `centre`, `degrees` clockwise from straight up.
inline Point onDial(Point centre, double distance, double degrees) {
    // The cosine is negated because up means a smaller y: 0 degrees gives (0, -distance) and 90
    // gives (distance, 0).
    return centre +
           Point{distance * std::sin(radians(degrees)), -distance * std::cos(radians(degrees))};
}

}  // namespace pictures
