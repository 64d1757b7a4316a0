#include "engine/scene/Label.h"

#include "engine/gfx/DrawList.h"
#include "engine/text/FontCache.h"

namespace engine {
namespace {

constexpr Vec2 kShadowOffset{2, -2};

// Both alignments count start, middle, end: so much of the spare room goes before the text.
template <class Alignment>
float roomBefore(Alignment alignment, float spare) {
    return spare * static_cast<float>(alignment) / 2;
}

}  // namespace

Label::Label(std::string text, const LabelStyle& style)
    : text_(std::move(text)), style_(style), font_(FontCache::getInstance().font(style.font)) {
    setAnchor(kAnchorCentre);
    layOut();
}

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setBox(Size box) {
    if (box == style_.box) return;
    style_.box = box;
    layOut();
}

void Label::layOut() {
    if (!font_) return;
    const Size box = style_.box;
    layout_ = layOutText(text_, *font_, style_.size > 0 ? style_.size : font_->naturalSize(), box);
    pieces_.reset();
    setContentSize(
        {box.width > 0 ? box.width : layout_.width, box.height > 0 ? box.height : textHeight()});
}

float Label::textHeight() const {
    return static_cast<float>(layout_.lines.size()) * font_->lineHeight(layout_.size);
}

std::vector<Font::Piece> Label::typeset() const {
    const auto [width, height] = contentSize();
    // A line that is taller than its box sticks out equally above and below.
    const float spare = height - textHeight();
    float y = height - roomBefore(spare < 0 ? VerticalAlign::Centre : style_.verticalAlign, spare);

    std::vector<Font::Piece> pieces;
    for (const std::u32string& text : layout_.lines) {
        y -= font_->lineHeight(layout_.size);
        Font::Line line = font_->typeset(text, layout_.size);
        const Vec2 corner{roomBefore(style_.align, width - line.width), y};
        for (auto& [frame, target, keepsColours] : line.pieces)
            pieces.push_back(
                {std::move(frame), {corner + target.origin, target.size}, keepsColours});
    }
    return pieces;
}

void Label::draw(Canvas& canvas) {
    if (!font_) return;
    if (!pieces_) pieces_ = typeset();
    // A colour picture casts the same shadow as a letter, but takes only the label's opacity.
    if (style_.shadow) {
        for (const auto& [frame, target, keepsColours] : *pieces_)
            canvas.draw(frame, {target.origin + kShadowOffset, target.size}, kBlack);
    }
    const Color untinted{255, 255, 255, style_.color.a};
    for (const auto& [frame, target, keepsColours] : *pieces_)
        canvas.draw(frame, target, keepsColours ? untinted : style_.color);
}

}  // namespace engine
