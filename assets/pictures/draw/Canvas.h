#pragma once

#include <string_view>

#include "draw/Bitmap.h"
#include "draw/Colour.h"
#include "draw/Owned.h"
#include "draw/Shapes.h"

namespace pictures {

/// A picture being painted. It starts out clear.
class Canvas {
public:
    /// Undoes a clip or a placement when it goes out of scope.
    using Scope = Owned<cairo_t, cairo_restore>;

    explicit Canvas(Size size);

    Box bounds() const { return {0, 0, double(size_.width), double(size_.height)}; }
    Point centre() const { return bounds().centre(); }

    void fill(const Shape& shape, Paint paint);
    void stroke(const Shape& shape, Paint paint, double width);
    /// The soft shadow of `shape`, reaching about `reach` pixels below it.
    void shadow(const Shape& shape, double reach);
    /// A round patch of light that fades out at `radius`.
    void glow(Point centre, double radius, Colour colour);
    /// Paints one colour emoji, `size` pixels along its longer side.
    void emoji(std::string_view text, Point centre, double size);
    /// Rounds an opaque picture to the shades of a 16-bit texture in a fine weave, which keeps
    /// wide gradients from showing bands there.
    void weave();

    [[nodiscard]] Scope clippedTo(const Shape& shape);
    /// Moves the origin, then turns clockwise and scales about it.
    [[nodiscard]] Scope placedAt(Point origin, double degrees = 0, double scale = 1);
    /// Shrinks heights to `share` of what they were, about the origin.
    [[nodiscard]] Scope flattened(double share);
    /// Swaps left and right.
    [[nodiscard]] Scope mirrored();

    Bitmap bitmap() const;

private:
    Scope save();
    void trace(const Shape& shape, Paint paint);
    std::uint32_t* row(int y) const;

    Size size_;
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> cairo_;
};

}  // namespace pictures
