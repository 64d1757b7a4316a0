/*
 * Loads the chart and sizes it to 640 by 960 times the factor that fits the screen; init() fails
 * if the picture does.
 */
#include "widgets/PopupMessage.h"

#include "widgets/NodeUtils.h"
#include "widgets/Widget.h"

namespace tavicard {

bool PopupMessage::init() {
    if (!setPictureFile("basic_strategy.png")) return false;
    constexpr Size kChart{640, 960};
    const float scale = scaleToFit(kChart);
    NodeUtils::scaleToPixel(*this, {kChart.width * scale, kChart.height * scale});
    return true;
}

}  // namespace tavicard
