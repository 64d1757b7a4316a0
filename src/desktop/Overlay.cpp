/*
 * Loads the sheets that overlays draw from and scales by width, since the height asked for is only
 * 1.
 */
#include "desktop/Overlay.h"

#include "engine/scene/Director.h"

namespace tavicard {
namespace {

constexpr float kWidthWithMargins = 590;

}  // namespace

Overlay::Overlay() {
    loadSheets(PixelFormat::RGBA4444, {"host", "popup"});
    setScale(scaleToFit({kWidthWithMargins, 1}));
}

Node& Overlay::layer() {
    return engine::director().overlay();
}

}  // namespace tavicard
