#pragma once

#include <string>
#include <vector>

#include "draw/Colour.h"

namespace pictures {

/// A font of pictures in the heading face. It has all of printable ASCII.
struct BitmapFont {
    std::string name;
    int size;
    int lineHeight;
    int base;  ///< From the top of a line down to its baseline.
    Colour colour;
    std::string extraCharacters;
};

/// The installed font that serves when a label asks for `name`.
struct FontAlias {
    std::string name;
    const char* family;
    const char* style;
};

std::vector<BitmapFont> bitmapFonts();
std::vector<FontAlias> fontAliases();

}  // namespace pictures
