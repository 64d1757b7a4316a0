#pragma once

#include <initializer_list>
#include <string>

#include "widgets/EngineNames.h"

namespace tavicard {

/// Names the sheets that a screen draws from. It costs next to nothing, and once is enough: pixels
/// are read when they are first shown, and again after a purge. Pictures in another language than
/// English lie in sheets of their own, which the engine finds by itself.
void loadSheets(PixelFormat format, std::initializer_list<const char*> sheets);

/// The name of a picture with words, in the player's language.
std::string translated(std::string_view picture);

/// The frames of an animation: "spin" and 3 give "spin0.png", "spin1.png" and "spin2.png".
std::vector<std::string> numberedFrames(std::string_view stem, int count);

}  // namespace tavicard
