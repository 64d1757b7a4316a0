/*
 * Plain value types for layout and drawing, built from constexpr arithmetic so that they also
 * serve in constants.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A point or an offset in design pixels; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    // Exact float comparison without tolerance, so equal points reached by different arithmetic
    // may compare unequal.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    Vec2 origin;  ///< The lower-left corner.
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    // Two rectangles are apart only if one ends before the other begins on some axis, and the four
    // tests rule that out. Spans of 0 to 10 and 10 to 20 touch at 10 and so intersect.
    constexpr bool intersects(const Rect& other) const {
        return left() <= other.right() && other.left() <= right() && bottom() <= other.top() &&
               other.bottom() <= top();
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Opaque unless an alpha is given. The image code writes decoded RGBA bytes straight onto arrays
// of this type, so the order of the four fields must stay as it is.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace engine
