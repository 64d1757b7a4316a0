#pragma once

#include "bridge/PlatformTypes.h"
#include "widgets/EngineNames.h"

namespace tavicard {

/// The desktop's advertising service. It is ready at once, and whatever the game would wait for
/// counts as loaded; all that it ever shows is the house card.
class HouseAds : public Node {
public:
    HouseAds();

private:
    void show(BannerType kind);
    void showInPopup(BannerType kind);
    void hide();

    std::weak_ptr<Node> card_;
};

}  // namespace tavicard
