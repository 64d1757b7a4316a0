#include "table/StrategyLayer.h"

#include "widgets/NodeUtils.h"

namespace tavicard {

bool StrategyLayer::init() {
    loadSheets(PixelFormat::RGB565, {"strategy"});
    const auto chart = make<engine::MenuItemSprite>(make<Sprite>(translated("basic_strategy.png")),
                                                    nullptr, nullptr, reporter());
    NodeUtils::scaleToPixel(*chart, {640, 960});
    addRow({chart}, 0, {}, 1);
    return true;
}

float StrategyLayer::fittingScale() const {
    return Popup::fittingScale() < 1 ? 0.9F : 1;
}

}  // namespace tavicard
