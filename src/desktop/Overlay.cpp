#include "desktop/Overlay.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace tavicard {
namespace {

constexpr float kWidthWithMargins = 590;

}  // namespace

Overlay::Overlay() {
    loadSheets(PixelFormat::RGBA4444, {"host", "popup"});
    setScale(std::min(visibleArea().size.width / kWidthWithMargins, 1.F));
}

Node& Overlay::layer() {
    return engine::director().overlay();
}

}  // namespace tavicard
