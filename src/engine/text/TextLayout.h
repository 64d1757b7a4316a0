#pragma once

#include <string>

#include "engine/text/Font.h"

namespace engine {

/// A text broken into lines.
struct TextLayout {
    std::vector<std::u32string> lines;
    float size = 0;   ///< The font size, after any shrinking.
    float width = 0;  ///< Of the widest line.
};

/// Wraps at spaces and between CJK characters. A text that would spill out of `box` shrinks, down
/// to half its size; what does not fit even then is cut off with an ellipsis. A single line always
/// fits in height, and a side of 0 sets no limit.
TextLayout layOutText(std::string_view text, const Font& font, float size, Size box);

}  // namespace engine
