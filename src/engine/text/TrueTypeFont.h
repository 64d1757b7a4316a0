#pragma once

#include <unordered_map>

#include "engine/text/Font.h"

namespace engine {

/// An outline font, rasterised in white one line at a time.
class TrueTypeFont : public Font {
public:
    /// None when the file is not a font.
    static std::unique_ptr<Font> open(const std::string& path, int faceIndex);

    struct Face;
    explicit TrueTypeFont(std::unique_ptr<Face> face);
    ~TrueTypeFont() override;

    float naturalSize() const override;
    float lineHeight(float size) const override;
    float advance(char32_t character, float size) const override;
    Line typeset(std::u32string_view text, float size) const override;

private:
    std::unique_ptr<Face> face_;
    float lineHeightInEms_;
    mutable std::unordered_map<char32_t, float> advancesInEms_;
};

}  // namespace engine
