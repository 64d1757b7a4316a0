/*
 * Draws one emoji on a small surface of its own and measures which part of it is covered, so that
 * the caller can scale and centre it by its visible part. `drawEmoji` does the text layout, the
 * drawing and the measuring under one lock, so emoji are drawn one at a time across threads.
 */
#include "draw/Emoji.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>

#include "draw/TextLine.h"

namespace pictures {
namespace {

constexpr double kStrikeSize = 109;
constexpr int kSide = 160;
constexpr Point kBaselineStart{12, 116};

// The bounds start inside out and grow with each pixel that is not clear; right and bottom lie one
// past the last such pixel. A single pixel at (12, 20) gives a box at 12, 20 with sides of 1.
Box inkOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const auto* pixels =
        reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    int left = kSide, top = kSide, right = 0, bottom = 0;
    // One running index works because a row of 160 pixels of 4 bytes has no padding. Rows come in
    // rising order, so `bottom` needs no maximum.
    for (int i = 0; i < kSide * kSide; ++i) {
        if (pixels[i] >> 24 == 0) continue;
        left = std::min(left, i % kSide);
        right = std::max(right, i % kSide + 1);
        top = std::min(top, i / kSide);
        bottom = i / kSide + 1;
    }
    return {double(left), double(top), double(right - left), double(bottom - top)};
}

}  // namespace

Emoji drawEmoji(std::string_view text) {
    // Cairo does not guard its cache of colour glyphs against other threads.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    const TextLine glyph(text, "Noto Color Emoji", kStrikeSize);
    // A sequence that the font cannot join into one picture is set as several side by side, which
    // shows in the width.
    if (glyph.width() > kSide) {
        throw std::runtime_error("the emoji font has no single picture for " + std::string(text));
    }
    Emoji emoji;
    emoji.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSide, kSide));
    const Owned<cairo_t, cairo_destroy> cairo(cairo_create(emoji.surface.get()));
    cairo_move_to(cairo.get(), kBaselineStart.x, kBaselineStart.y);
    pango_cairo_show_layout_line(cairo.get(), glyph.line());
    emoji.ink = inkOf(emoji.surface.get());
    return emoji;
}

}  // namespace pictures
