#pragma once

// The numbers of these types are what the Java side sends and receives.

namespace tavicard {

/// A product of the store.
enum class PaymentType {
    Diamond = 5,
    FreeChips = 6,  ///< Has a price text, but is paid for with a rewarded video.
    WelcomePack = 7,
    Chips1M = 8,
    Chips5M = 9,
    Chips50M = 10,
    Chips200M = 11,
    Chips800M = 12,
    Chips2500M = 13,
};

/// A kind of advertisement.
enum class BannerType {
    Popup = 0,          ///< Inside the advertisement popup.
    PopupFallback = 1,  ///< Takes its place while it is not loaded.
    Scene = 2,          ///< Along the edge of the table and of the trainers.
    PopupClosing = 3,   ///< After the advertisement popup; second choice after the first run.
    StartUp = 4,
    Interstitial = 5,
    FirstRunFallback = 8,  ///< Last choice after the first run.
    MenuRewardedVideo = 10,
    ShopRewardedVideo = 11,
};

/// The age group that advertisements are chosen for.
enum class Audience {
    Teen = 0,  ///< 12 to 17.
    Adult = 1,
};

/// Where something was shared. The values are the platform's own.
enum class PostType {};

}  // namespace tavicard
