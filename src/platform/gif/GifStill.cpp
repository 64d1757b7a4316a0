/*
 * Composes the first frame on a canvas of ARGB pixels, but only when it has to. `draw` holds the
 * first image back; a second one, or a first that does not match the screen, makes `startCanvas`
 * paint it. `finish` comes after the last `draw` and moves out what is held: the lone image as it
 * was, an indexed still of at most 256 colours, or the canvas itself as truecolor.
 */
#include "platform/gif/GifStill.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>
#include <unordered_set>

#include "platform/gif/Interlace.h"
#include "platform/gif/PngFormat.h"

namespace tavicard {
namespace {

GifArgb opaque(GifColor color) {
    return kGifOpaque | color.red << 16 | color.green << 8 | color.blue;
}

// Drops the alpha, so clear comes out as black until `mapOf` puts another colour in its entry.
GifColor colorOf(GifArgb argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
}

/// What each colour index of an image paints.
std::array<GifArgb, kMaxGifColors> paintsOf(const GifImage& image) {
    std::array<GifArgb, kMaxGifColors> paints{};
    std::ranges::transform(image.colorMap.colors, paints.begin(), opaque);
    // Has to follow the transform, which has just made this entry opaque like the others.
    if (image.transparentIndex) paints[*image.transparentIndex] = kGifClear;
    return paints;
}

/// The canvas's colours in order, so clear first; nothing when one colour map cannot hold them.
std::optional<std::vector<GifArgb>> distinctColors(const std::vector<GifArgb>& canvas) {
    std::unordered_set<GifArgb> seen;
    for (const GifArgb pixel : canvas) {
        // Gives up at the 257th colour. Clear counts as one, so it leaves room for 255 opaque
        // ones.
        if (seen.insert(pixel).second && seen.size() > kMaxGifColors) return std::nullopt;
    }
    std::vector<GifArgb> colors(seen.begin(), seen.end());
    std::ranges::sort(colors);
    return colors;
}

// Relies on the sorted order: clear is 0 and opaque values start at 0xFF000000, so clear can only
// be in front.
bool hasClear(const std::vector<GifArgb>& colors) {
    return !colors.empty() && colors.front() == kGifClear;
}

GifColorMap mapOf(const std::vector<GifArgb>& colors) {
    GifColorMap map{.size = static_cast<int>(colors.size())};
    std::ranges::transform(colors, map.colors.begin(), colorOf);
    const auto end = map.colors.begin() + map.size;
    const std::span<const GifColor> opaque(map.colors.begin() + hasClear(colors), end);
    // The entries that no pixel uses repeat a colour that one does, so that a gray PNG needs no
    // finer levels for them and the clear level stays the only one of its kind.
    if (!opaque.empty()) std::fill(end, map.colors.end(), opaque.back());
    if (hasClear(colors)) map.colors[0] = PngFormat::spareGray(opaque);
    return map;
}

/// Where the screen's background colour is in the still's map; -1 when it is not there.
int backgroundIn(const GifColorMap& map, bool clearFirst, const GifScreen& screen) {
    if (screen.backgroundIndex <= 0) return -1;
    const auto end = map.colors.begin() + map.size;
    // Entry 0 is passed over when it stands for clear: its colour is only a filler, and a match
    // there would name the transparent entry as the background.
    const auto found = std::find(map.colors.begin() + clearFirst, end,
                                 screen.colorMap.colors[screen.backgroundIndex]);
    return found == end ? -1 : static_cast<int>(found - map.colors.begin());
}

}  // namespace

void GifStill::draw(GifImage image) {
    if (drawn_++ == 0) {
        only_ = std::move(image);
        return;
    }
    // Only the second image finds `only_` set; the first must be on the canvas before anything is
    // painted over it.
    if (only_) startCanvas();
    paint(image);
}

void GifStill::finish(GifPicture& picture) {
    if (only_ && coversScreen(*only_)) {
        picture.image = std::move(*only_);
        return;
    }
    if (canvas_.empty()) startCanvas();
    if (putIndexed(picture)) return;
    picture.image = {.width = width_, .height = height_};
    picture.truecolor = std::move(canvas_);
}

bool GifStill::coversScreen(const GifImage& image) const {
    return image.left == 0 && image.top == 0 && image.width == width_ && image.height == height_;
}

void GifStill::startCanvas() {
    canvas_.assign(static_cast<std::size_t>(width_) * height_, kGifClear);
    // The canvas needs its size first, because `paint` writes straight into it.
    if (only_) paint(*only_);
    only_.reset();
}

void GifStill::paint(const GifImage& image) {
    // What reaches beyond the screen is cut off.
    const int rows = std::min(image.height, height_ - image.top);
    // On a screen 100 wide, an image 50 wide at left 80 shows 20 columns. An image beyond the
    // right edge gives zero or less; one below the bottom gives no rows, and the loop does not
    // run.
    const int columns = std::min(image.width, width_ - image.left);
    if (columns <= 0) return;
    const auto paints = paintsOf(image);
    for (int row = 0; row < rows; ++row) {
        const int storedRow = image.interlaced ? interlace_line(image.height, row) : row;
        // Stored rows are as long as the image is wide, even when fewer columns are shown.
        const std::uint8_t* indices =
            image.pixels.data() + std::size_t{1} * storedRow * image.width;
        GifArgb* target = canvas_.data() + std::size_t{1} * (image.top + row) * width_ + image.left;
        for (int column = 0; column < columns; ++column) {
            // A transparent pixel leaves what an earlier image drew there.
            if (const GifArgb paint = paints[indices[column]]; paint != kGifClear) {
                target[column] = paint;
            }
        }
    }
}

bool GifStill::putIndexed(GifPicture& picture) {
    const auto colors = distinctColors(canvas_);
    if (!colors) return false;
    GifImage still{.width = width_, .height = height_, .colorMap = mapOf(*colors)};
    if (hasClear(*colors)) still.transparentIndex = 0;

    std::unordered_map<GifArgb, std::uint8_t> indices;
    for (std::size_t i = 0; i < colors->size(); ++i) {
        // There are at most 256 colours, so the position fits a byte. Clear sorts to position 0,
        // which agrees with `transparentIndex` above.
        indices[(*colors)[i]] = static_cast<std::uint8_t>(i);
    }
    still.pixels.resize(canvas_.size());
    std::ranges::transform(canvas_, still.pixels.begin(),
                           [&](GifArgb pixel) { return indices[pixel]; });

    // Looked up before the screen's map is replaced below, since the old background index refers
    // to the old map.
    picture.screen.backgroundIndex =
        backgroundIn(still.colorMap, hasClear(*colors), picture.screen);
    picture.screen.colorMap = still.colorMap;
    picture.image = std::move(still);
    canvas_ = {};
    return true;
}

}  // namespace tavicard
