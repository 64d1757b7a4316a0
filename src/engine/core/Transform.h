#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace engine {

/// An affine map of the plane, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales and turns (clockwise, in degrees) about `pivot`, and puts the pivot at `position`.
    static Transform placing(Vec2 pivot, Vec2 position, Vec2 scale, float rotation);

    Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The point that lands on `image`; none when the plane is squashed flat.
    std::optional<Vec2> preimage(Vec2 image) const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;

    Vec2 scale() const;
    float rotation() const;

    /// First `inner`, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner) {
        const Transform linear{outer.xAxis, outer.yAxis};
        return {linear(inner.xAxis), linear(inner.yAxis), outer(inner.origin)};
    }
};

}  // namespace engine
