/*
 * Breaks a text into lines for a box, trying smaller font sizes until it fits or the lower limit
 * is reached. Each size gets a new `Wrapper`, which must wrap before it finishes, since finishing
 * cuts off the surplus lines, measures the rest and moves the result out.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr float kSmallestScale = 0.5F;
constexpr float kUnlimited = std::numeric_limits<float>::max();
// More than any box can show, and few enough that a hostile text costs nothing.
constexpr std::size_t kMostBytes = 4096;

constexpr std::u32string_view kEllipsis = U"...";
constexpr std::u32string_view kNeverStartsLine = U"，。、！？：；）」』》”’…,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『《“‘($";

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

// A break comes after a run of spaces, not inside or before it. The punctuation rules count only
// where no space stands between the two characters and at least one of them is CJK.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    return (isCjk(before) || isCjk(after)) &&
           kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

class Wrapper {
public:
    Wrapper(const Font& font, float size, Size box)
        : font_(font),
          box_{box.width > 0 ? box.width : kUnlimited, box.height > 0 ? box.height : kUnlimited} {
        layout_.size = size;
    }

    /// Answers whether all of the text fits without a word being split.
    bool wrap(std::u32string_view text) {
        for (;;) {
            const auto end = text.find('\n');
            wrapParagraph(text.substr(0, end));
            if (end == std::u32string_view::npos) break;
            text.remove_prefix(end + 1);
        }
        // Blank lines at the end are given up first, so that they alone do not make the text
        // shrink.
        auto& lines = layout_.lines;
        while (isTooTall() && lines.back().empty()) lines.pop_back();
        return !splitWord_ && !isTooTall();
    }

    TextLayout finish() {
        if (isTooTall()) cutOff();
        for (const auto& line : layout_.lines)
            layout_.width = std::max(layout_.width, widthOf(line));
        return std::move(layout_);
    }

private:
    float widthOf(std::u32string_view text) const {
        float width = 0;
        for (const char32_t c : text) width += font_.advance(c, layout_.size);
        return width;
    }

    // The space above the first line and below the last is empty, so it may leave the box.
    bool isTooTall() const {
        const auto further = static_cast<float>(layout_.lines.size() - 1);
        // Three lines at size 20 with a line height of 30 need 2 * 30 + 20 = 80. A single line
        // passes whatever the box, so `cutOff` cannot remove the last one.
        return further > 0 && further * font_.lineHeight(layout_.size) + layout_.size > box_.height;
    }

    // Adds a line even for an empty paragraph, so "a\n\nb" keeps its blank line and `lines` is
    // never empty after wrapping.
    void wrapParagraph(std::u32string_view text) {
        do {
            std::u32string_view line = text.substr(0, lineLength(text));
            // The full length is taken off before the spaces are trimmed, or they would return at
            // the start of the next line.
            text.remove_prefix(line.size());
            while (!text.empty() && line.ends_with(' ')) line.remove_suffix(1);
            layout_.lines.emplace_back(line);
        } while (!text.empty());
    }

    // With characters 10 wide and a box of 35, "ab cde" reaches 40 at "c" and goes back to the
    // break at 3, giving "ab " before trimming.
    std::size_t lineLength(std::u32string_view text) {
        std::size_t lastBreak = 0;
        float width = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
            width += font_.advance(text[i], layout_.size);
            // Spaces may overrun the box, as they are trimmed later. The first character is
            // accepted at any width, or the caller would loop forever on an empty line.
            if (width <= box_.width || text[i] == ' ' || i == 0) continue;
            splitWord_ |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    void cutOff() {
        while (isTooTall()) layout_.lines.pop_back();
        auto& last = layout_.lines.back();
        while (!last.empty() && widthOf(last) + widthOf(kEllipsis) > box_.width) last.pop_back();
        last += kEllipsis;
    }

    const Font& font_;
    Size box_;
    TextLayout layout_;
    bool splitWord_ = false;
};

}  // namespace

TextLayout layOutText(std::string_view text, const Font& font, float size, Size box) {
    std::u32string characters = utf8::decode(utf8::truncate(text, kMostBytes));
    std::ranges::replace_if(
        characters, [](char32_t c) { return c < ' ' && c != '\n'; }, ' ');

    // A size of 25 is tried as 25, 24 and so on down to 13, where the result is taken as it is.
    const float smallest = std::ceil(size * kSmallestScale);
    for (;; --size) {
        Wrapper wrapper(font, size, box);
        if (wrapper.wrap(characters) || size <= smallest) return wrapper.finish();
    }
}

}  // namespace engine
