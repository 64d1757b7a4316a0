/*
 * Loads its sheet, then places the poster and a caption below its middle, keeping the label for
 * later changes.
 */
#include "desktop/HouseCard.h"

namespace tavicard {

HouseCard::HouseCard(std::string caption) {
    loadSheets(PixelFormat::RGBA4444, {"host"});
    addSprite("host_card.png", {});
    caption_ =
        addLabel(std::move(caption), {.font = kTextFont, .size = 30, .box = {440, 50}}, {0, -228});
}

}  // namespace tavicard
