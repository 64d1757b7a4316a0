/*
 * Chooses how a decoded GIF picture is stored as PNG. A picture with true-colour pixels goes
 * straight to truecolorFormat; otherwise usageOf finds which map entries the pixels use, suitsGray
 * judges them, and grayFormat or paletteFormat builds the result. Both fill the table that turns a
 * GIF colour index into a PNG sample.
 */
#include "platform/gif/PngFormat.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"

namespace tavicard {
namespace {

constexpr std::array kBitDepths{1, 2, 4, 8};

/// What the pixels make of the colour map.
struct Usage {
    int highestIndex = 0;
    bool allGray = true;
    std::optional<std::uint8_t> transparentIndex;
};

Usage usageOf(const GifImage& image) {
    std::array<bool, kMaxGifColors> used{};
    for (const std::uint8_t index : image.pixels) used[index] = true;
    if (const auto unused = std::ranges::count(used, false); unused > 0) {
        engine::log("gifconv: {} unused colors", unused);
    }

    Usage usage;
    for (int index = 0; index < kMaxGifColors; ++index) {
        if (!used[index]) continue;
        usage.highestIndex = index;
        usage.allGray = usage.allGray && image.colorMap.colors[index].isGray();
        // A transparent index that no pixel uses is dropped, so the format then has no
        // transparency.
        if (image.transparentIndex == index) usage.transparentIndex = image.transparentIndex;
    }
    return usage;
}

int paletteDepth(int highestIndex) {
    // Index 3 fits 2 bits, 4 needs 4. An index below 256 fits the last depth, so the search cannot
    // fail.
    return *std::ranges::find_if(kBitDepths, [&](int depth) { return highestIndex < 1 << depth; });
}

/// How far apart, on the scale of a byte, the gray levels of a bit depth lie.
int grayStep(int bitDepth) {
    // Gives 255, 85, 17 and 1 for depths 1, 2, 4 and 8.
    return 255 / ((1 << bitDepth) - 1);
}

// The lowest depth whose step divides every level: 0, 85 and 255 need 2 bits. Depth 8 has step 1,
// so there is always an answer. Only red is read, which is enough for a gray colour.
int grayDepth(std::span<const GifColor> colors) {
    return *std::ranges::find_if(kBitDepths, [&](int depth) {
        return std::ranges::all_of(
            colors, [&](GifColor color) { return color.red % grayStep(depth) == 0; });
    });
}

bool suitsGray(const GifColorMap& map, const Usage& usage) {
    // Gray must need no more bits than a palette. Its depth comes from the whole map, so even an
    // unused entry can rule it out.
    if (!usage.allGray || grayDepth(map.colors) > paletteDepth(usage.highestIndex)) return false;
    if (!usage.transparentIndex) return true;
    // A gray PNG makes a level transparent, and with it every entry of that level.
    const std::uint8_t level = map.colors[*usage.transparentIndex].red;
    return std::ranges::count(map.colors, level, &GifColor::red) == 1;
}

std::optional<GifColor> backgroundOf(const GifScreen& screen) {
    if (screen.backgroundIndex <= 0) return std::nullopt;
    return screen.colorMap.colors[screen.backgroundIndex];
}

PngFormat grayFormat(const GifScreen& screen, const GifColorMap& map, const Usage& usage) {
    PngFormat format{.bitDepth = grayDepth(map.colors)};
    std::ranges::transform(map.colors, format.samples.begin(), [&](GifColor color) {
        return static_cast<std::uint8_t>(color.red / grayStep(format.bitDepth));
    });
    if (usage.transparentIndex) format.transparentSample = format.samples[*usage.transparentIndex];
    if (const auto background = backgroundOf(screen); background && background->isGray()) {
        format.backgroundSample = format.samples[screen.backgroundIndex];
    }
    return format;
}

std::optional<int> indexOf(const GifColorMap& map, std::optional<GifColor> color) {
    // An absent background equals no colour, so the search then finds nothing.
    const auto found = std::find(map.colors.begin(), map.colors.end(), color);
    if (found == map.colors.end()) return std::nullopt;
    return static_cast<int>(found - map.colors.begin());
}

PngFormat paletteFormat(const GifScreen& screen, const GifColorMap& map, const Usage& usage) {
    const auto backgroundIndex = indexOf(map, backgroundOf(screen));
    // The palette must also reach the background's entry, even if that costs a greater depth.
    const int highestIndex = std::max(usage.highestIndex, backgroundIndex.value_or(0));

    PngFormat format{.bitDepth = paletteDepth(highestIndex),
                     .palette = {map.colors.begin(), map.colors.begin() + highestIndex + 1}};
    std::iota(format.samples.begin(), format.samples.end(), 0);
    if (usage.transparentIndex) {
        // With transparent index 3, entries 0 and 3 change places: pixels of 3 become sample 0 and
        // those of 0 become 3. Pixels use this index, so it lies inside the shortened palette.
        std::swap(format.palette[0], format.palette[*usage.transparentIndex]);
        std::swap(format.samples[0], format.samples[*usage.transparentIndex]);
        format.transparentSample = 0;
    }
    // Looked up after the swap, which may have moved this entry.
    if (backgroundIndex) format.backgroundSample = format.samples[*backgroundIndex];
    return format;
}

PngFormat truecolorFormat(const GifScreen& screen, const std::vector<GifArgb>& pixels) {
    return {.truecolor = true,
            .alpha = std::ranges::find(pixels, kGifClear) != pixels.end(),
            .backgroundColor = backgroundOf(screen)};
}

}  // namespace

PngFormat PngFormat::choose(const GifPicture& picture) {
    if (!picture.truecolor.empty()) return truecolorFormat(picture.screen, picture.truecolor);
    const GifImage& image = picture.image;
    const Usage usage = usageOf(image);
    return suitsGray(image.colorMap, usage) ? grayFormat(picture.screen, image.colorMap, usage)
                                            : paletteFormat(picture.screen, image.colorMap, usage);
}

GifColor PngFormat::spareGray(std::span<const GifColor> opaque) {
    std::array<bool, kMaxGifColors> taken{};
    for (const GifColor color : opaque) taken[color.red] = true;
    const int coarsest = grayDepth(opaque);
    // With 0 and 255 taken, depth 1 has no room and depth 2 offers 85. The default colour is
    // returned only when all levels are taken.
    for (const int depth : kBitDepths) {
        if (depth < coarsest) continue;
        for (int level = 0; level < kMaxGifColors; level += grayStep(depth)) {
            const auto gray = static_cast<std::uint8_t>(level);
            if (!taken[gray]) return {gray, gray, gray};
        }
    }
    return {};
}

}  // namespace tavicard
