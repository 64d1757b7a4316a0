#pragma once

#include <initializer_list>
#include <optional>

#include "bridge/PlatformTypes.h"
#include "engine/core/Singleton.h"

namespace tavicard {

/// Keeps loaded the advertisements that are shown without waiting, and knows when each is due.
class ADManager : public engine::Singleton<ADManager> {
public:
    /// Asks the platform for whichever are missing. Meant for quiet moments.
    void checkAndLoadVideoAds() const;
    /// Answers the kind that it showed, if any.
    std::optional<BannerType> showFirstLoaded(std::initializer_list<BannerType> kinds) const;

    /// Whether more than its interval has passed since the last one.
    bool canShowCatRewardedVideo() const;
    bool canShowInterstitial() const;
    bool canShowBuyChipsRewardedVideo() const;
};

}  // namespace tavicard
