/*
 * Works out which centred part of the design area a screen of a given shape shows.
 */
#include "engine/core/Viewport.h"

namespace engine {

Rect Viewport::visibleRect() const {
    // Compares the aspects by cross-multiplying. A 640 by 960 screen is wider than a 640 by 1136
    // design, so it shows the full width and 960 of the height.
    const bool widerThanDesign = screen_.width * design_.height >= design_.width * screen_.height;
    const Size visible =
        widerThanDesign ? Size{design_.width, design_.width * screen_.height / screen_.width}
                        : Size{design_.height * screen_.width / screen_.height, design_.height};
    return {design_.centre() - visible.centre(), visible};
}

}  // namespace engine
