/*
 * Paints shapes, light and emoji on a Cairo image surface and hands the result over as a `Bitmap`.
 * `fill` and `stroke` both go through `trace`, which lays down the path and sets the gradient that
 * Cairo then uses. Clips and placements save Cairo's state and return a `Scope` that restores it,
 * so they last as long as the caller keeps that object. `weave` and `bitmap` bypass Cairo and work
 * on the surface's memory through `row`, so they flush pending drawing first.
 */
#include "draw/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "draw/Emoji.h"

namespace pictures {
namespace {

using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

void addStop(const Pattern& pattern, double offset, Colour colour) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset, colour.red, colour.green, colour.blue,
                                      colour.alpha);
}

// Cairo stores colours multiplied by alpha, so each channel is divided by it again, with half of
// alpha added for rounding. A stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Clear
// pixels return early because the division would be by zero.
Pixel unpremultiplied(std::uint32_t argb) {
    const unsigned alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [=](int shift) {
        return std::uint8_t(std::min(255U, ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), std::uint8_t(alpha)};
}

/// `value` as one of the shades that `bits` bits can hold; `threshold` (0 to 15) tips the rounding.
std::uint32_t dithered(std::uint32_t value, int bits, std::uint32_t threshold) {
    // Works in sixteenths of a shade. For 128 and 5 bits, 128 * 31 * 16 / 255 is 248, or 15.5
    // shades, so thresholds 0 to 7 give shade 15 and 8 to 15 give 16. The ends stay put: 0 remains
    // 0, and 255 gives (496 + 15) / 16 = 31.
    const std::uint32_t shade = (value * ((1 << bits) - 1) * 16 / 255 + threshold) / 16;
    // Repeats the top bits in the freed low bits so that the full range is kept: in 5 bits, 31
    // becomes 255 rather than 248, and 15 becomes 123.
    return shade << (8 - bits) | shade >> (2 * bits - 8);
}

}  // namespace

Canvas::Canvas(Size size)
    : size_(size),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height)),
      cairo_(cairo_create(surface_.get())) {
    cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
}

// `cairo_fill` also clears the path, so the next shape starts afresh.
void Canvas::fill(const Shape& shape, Paint paint) {
    trace(shape, paint);
    cairo_fill(cairo_.get());
}

void Canvas::stroke(const Shape& shape, Paint paint, double width) {
    trace(shape, paint);
    // Cairo applies the current transformation to the line width, so a stroke inside a scaled
    // placement gets thicker or thinner with it.
    cairo_set_line_width(cairo_.get(), width);
    cairo_stroke(cairo_.get());
}

// Stacks faint layers that add up towards the middle. The widest stroke is 1.1 * `reach`, half of
// it outside the outline, and with the shift of 0.45 that comes to `reach` below the shape. The
// inside is darkened too, so the shadow has to be painted before the shape itself.
void Canvas::shadow(const Shape& shape, double reach) {
    constexpr int kLayers = 4;
    constexpr Colour kLayer{0, 0, 0, 0.09};
    const Scope lowered = placedAt({0, reach * 0.45});
    fill(shape, kLayer);
    for (int i = 1; i <= kLayers; ++i) stroke(shape, kLayer, 1.1 * reach * i / kLayers);
}

void Canvas::glow(Point centre, double radius, Colour colour) {
    constexpr int kStops = 12;
    const Pattern light(
        cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius));
    for (int i = 0; i <= kStops; ++i) {
        const double share = double(i) / kStops;
        // The opacity follows half a cosine wave: full at the centre, half at half the radius and
        // zero at the rim. It is level at both ends, so no edge shows.
        addStop(light, share, colour.faded((1 + std::cos(radians(180 * share))) / 2));
    }
    cairo_set_source(cairo_.get(), light.get());
    // This paints everything within the clip, but past `radius` the gradient continues with its
    // last stop, which is clear.
    cairo_paint(cairo_.get());
}

void Canvas::emoji(std::string_view text, Point centre, double size) {
    const Emoji drawn = drawEmoji(text);
    // The scale makes the longer side of the ink equal to `size`. The offsets below then put the
    // middle of the ink, not of the surface, on `centre`.
    const Scope placed = placedAt(centre, 0, size / std::max(drawn.ink.width, drawn.ink.height));
    cairo_set_source_surface(cairo_.get(), drawn.surface.get(), -drawn.ink.centre().x,
                             -drawn.ink.centre().y);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cairo_.get()), CAIRO_FILTER_BEST);
    cairo_paint(cairo_.get());
}

// Neighbouring pixels get different thresholds from a 4 by 4 tile, so an in-between shade becomes
// a mix of the two nearest ones. Red and blue keep 5 bits and green 6.
void Canvas::weave() {
    constexpr std::uint32_t kBayer[4][4]{
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    cairo_surface_flush(surface_.get());
    for (int y = 0; y < size_.height; ++y) {
        std::uint32_t* pixels = row(y);
        for (int x = 0; x < size_.width; ++x) {
            const auto channel = [&](int shift, int bits) {
                return dithered(pixels[x] >> shift & 0xFF, bits, kBayer[y % 4][x % 4]) << shift;
            };
            // Alpha is set to full whatever it was, which is why the picture must be opaque
            // beforehand.
            pixels[x] = 0xFF000000 | channel(16, 5) | channel(8, 6) | channel(0, 5);
        }
    }
    // Cairo has to be told that the pixels changed behind its back.
    cairo_surface_mark_dirty(surface_.get());
}

Canvas::Scope Canvas::clippedTo(const Shape& shape) {
    // The state is saved before the clip is set, or the scope could not undo it. The same order
    // holds in the methods below.
    Scope scope = save();
    shape(cairo_.get());
    cairo_clip(cairo_.get());
    return scope;
}

Canvas::Scope Canvas::placedAt(Point origin, double degrees, double scale) {
    Scope scope = save();
    cairo_translate(cairo_.get(), origin.x, origin.y);
    cairo_rotate(cairo_.get(), radians(degrees));
    cairo_scale(cairo_.get(), scale, scale);
    return scope;
}

Canvas::Scope Canvas::flattened(double share) {
    Scope scope = save();
    cairo_scale(cairo_.get(), 1, share);
    return scope;
}

Canvas::Scope Canvas::mirrored() {
    // Moving the origin to the right edge first makes the flip land inside the picture: x = 0 goes
    // to the full width and the full width to 0.
    Scope scope = placedAt({bounds().width, 0});
    cairo_scale(cairo_.get(), -1, 1);
    return scope;
}

Bitmap Canvas::bitmap() const {
    // A Cairo context keeps its first error and ignores later drawing, so this one check catches a
    // failure in any earlier call on it.
    if (const cairo_status_t status = cairo_status(cairo_.get())) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    cairo_surface_flush(surface_.get());
    Bitmap bitmap(size_);
    for (int y = 0; y < size_.height; ++y) {
        std::transform(row(y), row(y) + size_.width, &bitmap.at(0, y), unpremultiplied);
    }
    // This comes after the conversion, which turns clear pixels black.
    bitmap.bleed();
    return bitmap;
}

Canvas::Scope Canvas::save() {
    cairo_save(cairo_.get());
    return Scope(cairo_.get());
}

void Canvas::trace(const Shape& shape, Paint paint) {
    shape(cairo_.get());
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo_.get(), &left, &top, &right, &bottom);
    // The gradient spans the height of the path without its stroke. A level line has no height, so
    // the end is kept at least one unit below the start.
    const Pattern gradient(cairo_pattern_create_linear(0, top, 0, std::max(bottom, top + 1)));
    addStop(gradient, 0, paint.top);
    addStop(gradient, 1, paint.bottom);
    cairo_set_source(cairo_.get(), gradient.get());
}

std::uint32_t* Canvas::row(int y) const {
    // The stride counts bytes, so it is added before the cast to 32-bit pixels.
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_.get()) +
                                            y * cairo_image_surface_get_stride(surface_.get()));
}

}  // namespace pictures
