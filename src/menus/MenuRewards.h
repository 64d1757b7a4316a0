#pragma once

#include "bridge/PlatformTypes.h"
#include "widgets/PopupPresenter.h"

namespace tavicard {

/// The main menu's free chips: the refill, and the prize for watching a video.
class MenuRewards {
public:
    /// `onChipsAdded` runs once the new balance is stored.
    MenuRewards(Node& menu, PopupPresenter& popups, std::function<void()> onChipsAdded)
        : menu_(menu), popups_(popups), onChipsAdded_(std::move(onChipsAdded)) {}

    static bool needsRefill();
    void popRefill();

    /// A video is loaded, and the last prize is long enough ago.
    static bool hasRewardedVideo();
    static void playVideo(BannerType kind = BannerType::MenuRewardedVideo);
    /// Offers the video, with or without the "Auto prompt" box.
    void popAskRewardGraph(BannerType kind = BannerType::MenuRewardedVideo,
                           bool withCheckbox = false);
    /// The same as a plain question, always with the box.
    void popAskReward();
    void popNoReward();
    /// Draws a prize and shows it. It is paid when the user takes it.
    void popReward();

    /// The menu takes the platform's word on videos, or leaves it to the shop.
    void addRewardedVideoHandlers();
    static void removeRewardedVideoHandlers();
    /// After a video or an interstitial: the music again, and the next advertisements.
    static void onAdvertisementFinished();

private:
    PopupPresenter::Handler<CheckboxPopup> offerHandler(BannerType kind);
    void takeReward();
    void storeChips();

    Node& menu_;
    PopupPresenter& popups_;
    std::function<void()> onChipsAdded_;
};

}  // namespace tavicard
