#include "output/FontFiles.h"

#include <stdexcept>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/TextLine.h"
#include "engine/core/Utf8.h"
#include "output/Atlas.h"
#include "output/Files.h"

namespace pictures {
namespace {

struct Glyph {
    char32_t code = 0;
    Frame box;  ///< Measured from the left end of the baseline.
    int advance = 0;
    Bitmap bitmap;
};

/// The whole pixels that hold `ink`, with one to spare on each side.
Frame pixelsAround(Box ink) {
    const int left = int(std::floor(ink.x)) - 1;
    const int top = int(std::floor(ink.y)) - 1;
    return {left, top, int(std::ceil(ink.right())) + 1 - left,
            int(std::ceil(ink.bottom())) + 1 - top};
}

Glyph drawGlyph(const BitmapFont& font, char32_t code) {
    const TextLine text(engine::utf8::encode({&code, 1}), headingFamilies(Language::English),
                        font.size);
    const Frame box = pixelsAround(text.ink());
    Canvas canvas({box.width, box.height});
    canvas.fill(
        [&](cairo_t* cairo) {
            cairo_move_to(cairo, -box.x, -box.y);
            pango_cairo_layout_line_path(cairo, text.line());
        },
        font.colour);
    return {code, box, int(std::lround(text.width())), canvas.bitmap()};
}

std::string description(const BitmapFont& font, const std::vector<Glyph>& glyphs,
                        const Atlas& atlas) {
    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\n"
        "common lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\n"
        "page id=0 file=\"{0}.png\"\n"
        "chars count={6}\n",
        font.name, font.size, font.lineHeight, font.base, atlas.bitmap.width, atlas.bitmap.height,
        glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const auto [x, y, width, height] = atlas.frames[i];
        text += fmt::format(
            "char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
            unsigned(glyph.code), x, y, width, height, glyph.box.x, font.base + glyph.box.y,
            glyph.advance);
    }
    return text;
}

std::string aliasLine(const FontAlias& alias) {
    using Pattern = Owned<FcPattern, FcPatternDestroy>;
    const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, alias.family, FC_STYLE,
                                        FcTypeString, alias.style, nullptr));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result));

    const auto property = [&](const char* format) {
        const Owned<FcChar8, FcStrFree> text(
            FcPatternFormat(found.get(), reinterpret_cast<const FcChar8*>(format)));
        return std::string(reinterpret_cast<const char*>(text.get()));
    };
    if (!found || property("%{family[0]}") != alias.family) {
        throw std::runtime_error(fmt::format("the font {} is not installed", alias.family));
    }
    return alias.name + property("\t%{file}\t%{index}\n");
}

}  // namespace

void writeBitmapFont(const std::filesystem::path& folder, const BitmapFont& font) {
    std::u32string codes = engine::utf8::decode(font.extraCharacters);
    for (char32_t code = ' '; code <= '~'; ++code) codes += code;

    std::vector<Glyph> glyphs;
    std::vector<Bitmap> bitmaps;
    for (const char32_t code : codes) {
        bitmaps.push_back(glyphs.emplace_back(drawGlyph(font, code)).bitmap);
    }
    const Atlas atlas = pack(bitmaps);
    writePng(folder / (font.name + ".png"), atlas.bitmap);
    writeFile(folder / (font.name + ".fnt"), description(font, glyphs, atlas));
}

void writeAliases(const std::filesystem::path& path, const std::vector<FontAlias>& aliases) {
    std::string lines;
    for (const FontAlias& alias : aliases) lines += aliasLine(alias);
    writeFile(path, lines);
}

}  // namespace pictures
