#include "widgets/PopupMessage.h"

#include "widgets/NodeUtils.h"

namespace tavicard {

bool PopupMessage::init() {
    if (!setPictureFile("basic_strategy.png")) return false;
    NodeUtils::scaleToPixel(*this, {640, 960});
    return true;
}

}  // namespace tavicard
