#pragma once

#include <functional>

#include "draw/Canvas.h"
#include "draw/Lettering.h"

namespace pictures {

/// `Lit` is a button that is pressed or an option that is chosen.
enum class State { Normal, Lit, Disabled };

/// What differs between the copies of one picture.
struct Variant {
    State state = State::Normal;
    Label label;
};

/// Paints a picture over the whole of a canvas.
using Painter = std::function<void(Canvas&, const Variant&)>;

/// A painter for a picture that has neither states nor words.
inline Painter still(std::function<void(Canvas&)> paint) {
    return [paint = std::move(paint)](Canvas& canvas, const Variant&) { paint(canvas); };
}

}  // namespace pictures
