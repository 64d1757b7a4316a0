#pragma once

#include "widgets/Spinner.h"

namespace tavicard {

/// The advertisement at the end of a run. It waits for the platform to show one, then offers the
/// next button, which may bring an interstitial before the owner hears of the press.
class AdvertisementPopup : public Popup {
public:
    /// The tag of the next button.
    static constexpr int kNext = 0;
    /// Owners answer a button of this tag with the menu's rewarded video. None is shown at present.
    static constexpr int kRewardedVideo = 1;

    /// Tries an interstitial however recent the last one was.
    bool ignoreInterstitialInterval = false;

    bool init() override;

protected:
    void onEnter() override;
    void update(float seconds) override;

private:
    bool isWaitOver() const;
    void onButton(Node* item);
    void showClosingAdvertisement() const;

    Label* messageLabel_ = nullptr;
    Button* nextButton_ = nullptr;
    Spinner spinner_{*this};
    double adRequestTime_ = 0;
    std::optional<double> bannerReceivedTime_;
    bool adShownAtOnce_ = false;
};

}  // namespace tavicard
