/*
 * Builds affine maps from a pivot, position, scale and angle, and answers questions about them.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Transform Transform::placing(Vec2 pivot, Vec2 position, Vec2 scale, float rotation) {
    const float cosine = rotation == 0 ? 1 : std::cos(rotation * kRadiansPerDegree);
    const float sine = rotation == 0 ? 0 : std::sin(rotation * kRadiansPerDegree);
    // With y up, a clockwise quarter turn takes (1, 0) to (0, -1), hence the minus on the sine.
    Transform result{Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y};
    // The origin is still zero here, so result(pivot) is the pivot merely scaled and turned.
    result.origin = position - result(pivot);
    return result;
}

std::optional<Vec2> Transform::preimage(Vec2 image) const {
    // Cramer's rule: the determinant is the signed area of the unit square's image, and dividing
    // by it undoes the map.
    const float area = cross(xAxis, yAxis);
    if (area == 0) return std::nullopt;
    const Vec2 offset = image - origin;
    return Vec2{cross(offset, yAxis) / area, cross(xAxis, offset) / area};
}

Rect Transform::bounds(const Rect& rect) const {
    const auto [width, height] = rect.size;
    // Each side adds its absolute reach along both screen axes, so 10 by 4 after a quarter turn
    // needs about 4 by 10.
    const Size size{std::abs(xAxis.x) * width + std::abs(yAxis.x) * height,
                    std::abs(xAxis.y) * width + std::abs(yAxis.y) * height};
    return {(*this)(rect.centre()) - size.centre(), size};
}

Vec2 Transform::scale() const {
    return {std::hypot(xAxis.x, xAxis.y), std::hypot(yAxis.x, yAxis.y)};
}

float Transform::rotation() const {
    return xAxis.y == 0 && xAxis.x >= 0 ? 0 : -std::atan2(xAxis.y, xAxis.x) / kRadiansPerDegree;
}

}  // namespace engine
