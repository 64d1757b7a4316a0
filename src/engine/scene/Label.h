#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

struct LabelStyle {
    const char* font = "";  ///< A TrueType name, or a bitmap font ending in ".fnt".
    float size = 0;         ///< Bitmap fonts have a size of their own and need none.
    Size box;               ///< The text wraps and shrinks to stay in it. A side of 0 is open.
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Centre;
    Color color = kWhite;
    bool shadow = true;  ///< Black, two pixels to the right and below.
};

/// A text, placed by the centre of its box.
class Label : public Node {
public:
    Label(std::string text, const LabelStyle& style);

    const std::string& string() const { return text_; }
    void setString(std::string text);
    void setBox(Size box);
    void setColor(Color color) { style_.color = color; }

    /// The lines as they are shown.
    const TextLayout& layout() const { return layout_; }

protected:
    void draw(Canvas& canvas) override;

private:
    void layOut();
    std::vector<Font::Piece> typeset() const;
    float textHeight() const;

    std::string text_;
    LabelStyle style_;
    std::shared_ptr<const Font> font_;
    TextLayout layout_;
    std::optional<std::vector<Font::Piece>> pieces_;  ///< Made when the text is first drawn.
};

}  // namespace engine
