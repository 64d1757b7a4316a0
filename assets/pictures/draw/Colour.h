#pragma once

namespace pictures {

/// Channels run from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }

    constexpr Colour towards(Colour other, double share) const {
        const auto mix = [share](double from, double to) { return from + (to - from) * share; };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), alpha};
    }
    constexpr Colour lighter(double share) const { return towards({1, 1, 1}, share); }
    constexpr Colour darker(double share) const { return towards({0, 0, 0}, share); }
};

constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

/// One colour, or a gradient from the top of a shape to its bottom.
struct Paint {
    constexpr Paint(Colour flat) : top(flat), bottom(flat) {}
    constexpr Paint(Colour from, Colour to) : top(from), bottom(to) {}

    Colour top;
    Colour bottom;
};

}  // namespace pictures
