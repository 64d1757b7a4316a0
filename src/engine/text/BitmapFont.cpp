/*
 * Turns a text description and one picture into glyphs that are placed as textured rectangles.
 * Opening reads the description line by line into the line height, the page texture and the glyph
 * table, and gives up the font if one of these is absent. Later calls look glyphs up and scale
 * them by the wanted size over the described line height, so measuring and typesetting agree.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// A line of the description is a word followed by name=value pairs.
std::string_view field(std::string_view line, std::string_view name) {
    // The space in front keeps a name from matching the tail of a longer one.
    const std::string key = fmt::format(" {}=", name);
    const auto start = line.find(key);
    if (start == std::string_view::npos) return {};
    line.remove_prefix(start + key.size());
    const bool quoted = line.starts_with('"');
    line.remove_prefix(quoted ? 1 : 0);
    return line.substr(0, line.find(quoted ? '"' : ' '));
}

int integer(std::string_view line, std::string_view name) {
    const std::string_view text = field(line, name);
    int value = 0;
    // Parsing stops at the first character that is no digit, so "12.5" gives 12, and an absent or
    // unreadable value leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float number(std::string_view line, std::string_view name) {
    return static_cast<float>(integer(line, name));
}

}  // namespace

std::unique_ptr<Font> BitmapFont::open(const std::string& file) {
    auto font = std::make_unique<BitmapFont>();
    font->file_ = file;
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    std::istringstream description(files().read(file).value_or(""));
    for (std::string line; std::getline(description, line);) {
        if (line.starts_with("common ")) {
            font->lineHeight_ = number(line, "lineHeight");
        } else if (line.starts_with("page ")) {
            const std::string page = folder + std::string(field(line, "file"));
            font->page_ = TextureCache::getInstance().picture(page).texture;
        } else if (line.starts_with("char ")) {
            // An absent number reads as 0, so only this test tells a missing advance from a real
            // one of 0. One such line rejects the whole font.
            if (field(line, "xadvance").empty()) return nullptr;
            font->glyphs_[integer(line, "id")] = {
                {{number(line, "x"), number(line, "y")},
                 {number(line, "width"), number(line, "height")}},
                {number(line, "xoffset"), number(line, "yoffset")},
                number(line, "xadvance")};
        }
    }
    // The line height must be above 0, because `advance` and `typeset` divide by it.
    const bool whole = font->lineHeight_ > 0 && font->page_ && !font->glyphs_.empty();
    return whole ? std::move(font) : nullptr;
}

float BitmapFont::advance(char32_t character, float size) const {
    return glyph(character).advance * size / lineHeight_;
}

Font::Line BitmapFont::typeset(std::u32string_view text, float size) const {
    const float scale = size / lineHeight_;
    Line line;
    for (const char32_t character : text) {
        const auto& [area, offset, step] = glyph(character);
        // Turns the offset from y down to y up: with a line height of 40, an offset of 8 and a
        // glyph 20 high, the lower edge is at 12, still unscaled.
        const Vec2 corner{offset.x, lineHeight_ - offset.y - area.size.height};
        const Size extent{area.size.width * scale, area.size.height * scale};
        line.pieces.push_back({{"", page_, area}, {Vec2{line.width, 0} + corner * scale, extent}});
        line.width += step * scale;
    }
    return line;
}

const BitmapFont::Glyph& BitmapFont::glyph(char32_t character) const {
    static constexpr Glyph kNothing;
    const auto found = glyphs_.find(character);
    if (found != glyphs_.end()) return found->second;
    // Runs at each lookup, so a character that is measured and then typeset is reported twice. It
    // takes no width.
    files().reportMissing(fmt::format("{} U+{:04X}", file_, static_cast<std::uint32_t>(character)));
    return kNothing;
}

}  // namespace engine
