#include "output/Atlas.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace pictures {
namespace {

constexpr int kMaxSide = 4096;
constexpr int kPadding = 2;

struct Layout {
    Size size;
    std::vector<Frame> frames;

    int area() const { return size.width * size.height; }
};

/// A row of frames, as high as its first one.
struct Shelf {
    int top = 0;
    int used = 0;
};

std::vector<const Bitmap*> distinctTallestFirst(const std::vector<Bitmap>& bitmaps) {
    std::vector<const Bitmap*> distinct;
    for (const Bitmap& bitmap : bitmaps) {
        if (&*std::ranges::find(bitmaps, bitmap) == &bitmap) distinct.push_back(&bitmap);
    }
    std::ranges::stable_sort(distinct, std::greater{}, &Bitmap::height);
    return distinct;
}

Layout shelve(const std::vector<const Bitmap*>& bitmaps, int maxWidth) {
    Layout layout;
    std::vector<Shelf> shelves;
    for (const Bitmap* bitmap : bitmaps) {
        const int width = bitmap->width + 2 * kPadding;
        auto shelf =
            std::ranges::find_if(shelves, [&](Shelf s) { return s.used + width <= maxWidth; });
        if (shelf == shelves.end()) {
            shelf = shelves.insert(shelf, {.top = layout.size.height});
            layout.size.height += bitmap->height + 2 * kPadding;
        }
        layout.frames.push_back(
            {shelf->used + kPadding, shelf->top + kPadding, bitmap->width, bitmap->height});
        shelf->used += width;
        layout.size.width = std::max(layout.size.width, shelf->used);
    }
    return layout;
}

Layout smallestLayout(const std::vector<const Bitmap*>& bitmaps) {
    // Textures stay within the 2048 pixels that any graphics card takes, where they can.
    const auto cost = [](const Layout& layout) {
        return std::pair(std::max({layout.size.width, layout.size.height, kMaxSide / 2}),
                         layout.area());
    };
    std::optional<Layout> best;
    for (int width = 256; width <= kMaxSide; width += 8) {
        Layout layout = shelve(bitmaps, width);
        if (!best || cost(layout) < cost(*best)) best = std::move(layout);
    }
    if (cost(*best).first > kMaxSide) throw std::runtime_error("too many pictures for one sheet");
    return *best;
}

void pasteExtruded(Bitmap& atlas, const Bitmap& bitmap, Frame frame) {
    for (int y = -kPadding; y < frame.height + kPadding; ++y) {
        for (int x = -kPadding; x < frame.width + kPadding; ++x) {
            atlas.at(frame.x + x, frame.y + y) =
                bitmap.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
        }
    }
}

}  // namespace

Atlas pack(const std::vector<Bitmap>& bitmaps) {
    const std::vector<const Bitmap*> distinct = distinctTallestFirst(bitmaps);
    const Layout layout = smallestLayout(distinct);
    const bool opaque = std::ranges::all_of(bitmaps, &Bitmap::isOpaque);

    Atlas atlas{Bitmap(layout.size, opaque ? Pixel{.alpha = 255} : Pixel{})};
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        pasteExtruded(atlas.bitmap, *distinct[i], layout.frames[i]);
    }
    for (const Bitmap& bitmap : bitmaps) {
        const auto twin =
            std::ranges::find_if(distinct, [&](auto* other) { return *other == bitmap; });
        atlas.frames.push_back(layout.frames[twin - distinct.begin()]);
    }
    return atlas;
}

}  // namespace pictures
