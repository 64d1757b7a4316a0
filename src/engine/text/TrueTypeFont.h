#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

/// An outline font, rasterised in white one line at a time, or a font of pictures at one size, as
/// colour emoji come, which is drawn at that size and scaled. What the face lacks is drawn from a
/// fallback face, where that has it.
class TrueTypeFont : public Font {
public:
    /// Opened when a text first needs it, so that a game without such texts never pays for it.
    /// Several fonts share one.
    class Fallback {
    public:
        Fallback(std::string path, int faceIndex) : path_(std::move(path)), faceIndex_(faceIndex) {}
        /// None when the file is not a font.
        const TrueTypeFont* font() const;

    private:
        std::string path_;
        int faceIndex_;
        mutable std::optional<std::unique_ptr<TrueTypeFont>> font_;
    };

    /// None when the file is not a font.
    static std::unique_ptr<TrueTypeFont> open(const std::string& path, int faceIndex,
                                              std::shared_ptr<const Fallback> fallback = nullptr);

    struct Face;
    TrueTypeFont(std::unique_ptr<Face> face, std::shared_ptr<const Fallback> fallback);
    ~TrueTypeFont() override;

    float naturalSize() const override;
    float lineHeight(float size) const override;
    float advance(char32_t character, float size) const override;
    Line typeset(std::u32string_view text, float size) const override;

private:
    enum class Source : std::uint8_t { Face, Fallback, Neither };
    struct Glyph {
        float advanceInEms = 0;
        Source source = Source::Face;
    };

    const Glyph& glyph(char32_t character) const;
    /// From the bottom of a line up to its baseline.
    float baseline(float size) const;
    /// One run of characters that this face draws.
    Line typesetRun(std::u32string_view text, float size) const;
    void append(Line& line, const TrueTypeFont& font, std::u32string_view run, float size) const;

    std::unique_ptr<Face> face_;
    std::shared_ptr<const Fallback> fallback_;
    float lineHeightInEms_;
    float ascentInEms_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
