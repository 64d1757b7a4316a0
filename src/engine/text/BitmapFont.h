#pragma once

#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

/// Ready-made letters on one picture, described by a ".fnt" text file.
class BitmapFont : public Font {
public:
    /// None when the description or its picture is damaged.
    static std::unique_ptr<Font> open(const std::string& file);

    float naturalSize() const override { return lineHeight_; }
    float lineHeight(float size) const override { return size; }
    float advance(char32_t character, float size) const override;
    Line typeset(std::u32string_view text, float size) const override;

private:
    struct Glyph {
        Rect area;
        Vec2 offset;  ///< From the pen at the top of the line to the top-left corner; y down.
        float advance = 0;
    };

    const Glyph& glyph(char32_t character) const;

    std::string file_;
    float lineHeight_ = 0;
    std::shared_ptr<Texture> page_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
