#include "table/StrategyLayer.h"

#include <algorithm>

#include "widgets/NodeUtils.h"

namespace tavicard {
namespace {

constexpr Size kChart{640, 960};

}  // namespace

bool StrategyLayer::init() {
    loadSheets(PixelFormat::RGB565, {"strategy"});
    const auto chart = make<engine::MenuItemSprite>(make<Sprite>(translated("basic_strategy.png")),
                                                    nullptr, nullptr, reporter());
    NodeUtils::scaleToPixel(*chart, kChart);
    addRow({chart}, 0, {}, 1);
    return true;
}

float StrategyLayer::fittingScale() const {
    // No row or column may be cut off, however odd the screen.
    return std::min(Popup::fittingScale() < 1 ? 0.9F : 1, scaleToFit(kChart));
}

}  // namespace tavicard
