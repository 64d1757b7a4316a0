#pragma once

#include <string>

#include "draw/Shapes.h"

namespace pictures {

enum class Language { English, SimplifiedChinese, TraditionalChinese, Indonesian };

/// Words to paint. The language picks the forms of Chinese characters.
struct Label {
    std::string text;
    Language language = Language::English;
};

enum class Align { Left, Centre };

struct Type {
    double size = 32;
    double maxWidth = 1000;  ///< Wider text is set smaller.
    Align align = Align::Centre;
    double tracking = 0;  ///< Extra pixels between letters.
};

/// The outlines of `label` in the heading face, its capitals centred on the height of `at`.
Shape lettering(const Label& label, Point at, Type type);
double letteringWidth(const Label& label, Type type);

/// The families of the heading face, as `TextLine` takes them.
const char* headingFamilies(Language language);

}  // namespace pictures
