#include "engine/text/TrueTypeFont.h"

#include <cmath>
#include <utility>

#include <SDL_ttf.h>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Measures are taken once, at a size where rounding to pixels hardly matters, and then scaled.
constexpr int kMeasuringSize = 200;
constexpr float kNaturalSize = 32;

}  // namespace

// A CJK face is costly to open, so one serves every size.
struct TrueTypeFont::Face {
    Face(const std::string& path, int index) {
        TTF_Init();
        font = TTF_OpenFontIndex(path.c_str(), size, index);
        if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    TTF_Font* at(int wanted) {
        if (std::exchange(size, wanted) != wanted) TTF_SetFontSize(font, size);
        return font;
    }

    int size = kMeasuringSize;
    TTF_Font* font = nullptr;
};

std::unique_ptr<Font> TrueTypeFont::open(const std::string& path, int faceIndex) {
    auto face = std::make_unique<Face>(path, faceIndex);
    return face->font ? std::make_unique<TrueTypeFont>(std::move(face)) : nullptr;
}

TrueTypeFont::TrueTypeFont(std::unique_ptr<Face> face)
    : face_(std::move(face)),
      lineHeightInEms_(static_cast<float>(TTF_FontHeight(face_->font)) / kMeasuringSize) {}

TrueTypeFont::~TrueTypeFont() = default;

float TrueTypeFont::naturalSize() const {
    return kNaturalSize;
}

float TrueTypeFont::lineHeight(float size) const {
    return std::round(lineHeightInEms_ * size);
}

float TrueTypeFont::advance(char32_t character, float size) const {
    const auto [entry, isNew] = advancesInEms_.try_emplace(character, 0.F);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(face_->at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second * size;
}

Font::Line TrueTypeFont::typeset(std::u32string_view text, float size) const {
    auto image = Image::fromSurface(TTF_RenderUTF8_Blended(
        face_->at(static_cast<int>(size)), utf8::encode(text).c_str(), {255, 255, 255, 255}));
    if (!image) return {};
    const Size extent = image->size();
    const SpriteFrame frame{"", std::make_shared<Texture>(std::move(*image)), {{}, extent}};
    return {{{frame, {{0, lineHeight(size) - extent.height}, extent}}}, extent.width};
}

}  // namespace engine
