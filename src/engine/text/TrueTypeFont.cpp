#include "engine/text/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include <SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Measures are taken once, at a size where rounding to pixels hardly matters, and then scaled.
constexpr int kMeasuringSize = 200;
constexpr float kNaturalSize = 32;

// SDL_ttf draws a face of pictures at one of its sizes whatever is asked for, and does not say how
// many pixels that gives an em. Emoji come in one size; of several, we take the largest, as the
// measuring size is above them all.
std::optional<float> pixelsPerEmOfPictures(const std::string& path, int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return std::nullopt;
    std::optional<float> pixels;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) == 0) {
        const std::span strikes(face->available_sizes,
                                static_cast<std::size_t>(face->num_fixed_sizes));
        for (const FT_Bitmap_Size& strike : strikes)
            pixels = std::max(pixels.value_or(0), static_cast<float>(strike.y_ppem) / 64);
        if (FT_IS_SCALABLE(face)) pixels.reset();
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return pixels;
}

bool hasColours(const Image& image) {
    return std::ranges::any_of(
        image.pixels, [](Color pixel) { return pixel.r != pixel.g || pixel.g != pixel.b; });
}

}  // namespace

// A CJK face is costly to open, so one serves every size.
struct TrueTypeFont::Face {
    Face(const std::string& path, int index) {
        TTF_Init();
        font = TTF_OpenFontIndex(path.c_str(), size, index);
        if (!font) return;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        // Only a face that keeps its size is asked about its pictures: an outline face of CJK
        // takes many milliseconds to open a second time.
        const int height = TTF_FontHeight(at(kMeasuringSize / 2));
        if (TTF_FontHeight(at(kMeasuringSize)) != height) return;
        if (const auto pixels = pixelsPerEmOfPictures(path, index)) {
            em = *pixels;
            isPictures = true;
        }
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
    bool isPictures = false;
    float em = kMeasuringSize;  ///< In pixels, as drawn at the measuring size.
};

const TrueTypeFont* TrueTypeFont::Fallback::font() const {
    if (!font_) font_ = TrueTypeFont::open(path_, faceIndex_);
    return font_->get();
}

std::unique_ptr<TrueTypeFont> TrueTypeFont::open(const std::string& path, int faceIndex,
                                                 std::shared_ptr<const Fallback> fallback) {
    auto face = std::make_unique<Face>(path, faceIndex);
    return face->font ? std::make_unique<TrueTypeFont>(std::move(face), std::move(fallback))
                      : nullptr;
}

TrueTypeFont::TrueTypeFont(std::unique_ptr<Face> face, std::shared_ptr<const Fallback> fallback)
    : face_(std::move(face)),
      fallback_(std::move(fallback)),
      lineHeightInEms_(static_cast<float>(TTF_FontHeight(face_->font)) / face_->em),
      ascentInEms_(static_cast<float>(TTF_FontAscent(face_->font)) / face_->em) {}

TrueTypeFont::~TrueTypeFont() = default;

float TrueTypeFont::naturalSize() const {
    return kNaturalSize;
}

float TrueTypeFont::lineHeight(float size) const {
    return std::round(lineHeightInEms_ * size);
}

float TrueTypeFont::baseline(float size) const {
    return lineHeight(size) - ascentInEms_ * size;
}

float TrueTypeFont::advance(char32_t character, float size) const {
    return glyph(character).advanceInEms * size;
}

const TrueTypeFont::Glyph& TrueTypeFont::glyph(char32_t character) const {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (!isNew) return entry->second;
    const bool provided = TTF_GlyphIsProvided32(face_->font, character) != 0;
    const TrueTypeFont* fallback = provided || !fallback_ ? nullptr : fallback_->font();
    if (fallback && fallback->glyph(character).source == Source::Face) {
        entry->second = {fallback->glyph(character).advanceInEms, Source::Fallback};
    } else {
        int pixels = 0;
        TTF_GlyphMetrics32(face_->at(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr,
                           &pixels);
        entry->second = {static_cast<float>(pixels) / face_->em,
                         provided ? Source::Face : Source::Neither};
    }
    return entry->second;
}

Font::Line TrueTypeFont::typeset(std::u32string_view text, float size) const {
    Line line;
    while (!text.empty()) {
        // What neither face has stays with the run before it, so that a joiner or a variation
        // selector reaches the face that shapes the sequence.
        const bool fromFallback = glyph(text.front()).source == Source::Fallback;
        const auto belongs = [&](char32_t character) {
            const Source source = glyph(character).source;
            return source == Source::Neither || (source == Source::Fallback) == fromFallback;
        };
        const auto length = static_cast<std::size_t>(
            std::find_if_not(text.begin() + 1, text.end(), belongs) - text.begin());
        append(line, fromFallback ? *fallback_->font() : *this, text.substr(0, length), size);
        text.remove_prefix(length);
    }
    return line;
}

void TrueTypeFont::append(Line& line, const TrueTypeFont& font, std::u32string_view run,
                          float size) const {
    Line part = font.typesetRun(run, size);
    const Vec2 shift{line.width, baseline(size) - font.baseline(size)};
    for (Piece& piece : part.pieces) {
        piece.target.origin = piece.target.origin + shift;
        line.pieces.push_back(std::move(piece));
    }
    line.width += part.width;
}

Font::Line TrueTypeFont::typesetRun(std::u32string_view text, float size) const {
    const int drawnSize = face_->isPictures ? kMeasuringSize : static_cast<int>(size);
    auto image = Image::fromSurface(TTF_RenderUTF8_Blended(
        face_->at(drawnSize), utf8::encode(text).c_str(), {255, 255, 255, 255}));
    if (!image) return {};
    Size extent = image->size();
    bool keepsColours = false;
    if (face_->isPictures) {
        const float scale = size / face_->em;
        extent = {std::max(std::round(extent.width * scale), 1.F),
                  std::max(std::round(extent.height * scale), 1.F)};
        // Squeezed here by averaging, since the renderer would skip most of the pixels.
        if (scale < 1)
            image =
                image->squeezedTo(static_cast<int>(extent.width), static_cast<int>(extent.height));
        keepsColours = hasColours(*image);
    }
    const Rect area{{}, image->size()};
    const SpriteFrame frame{"", std::make_shared<Texture>(std::move(*image)), area};
    return {{{frame, {{0, lineHeight(size) - extent.height}, extent}, keepsColours}}, extent.width};
}

}  // namespace engine
