#pragma once

#include "engine/core/Singleton.h"
#include "engine/core/Slot.h"

namespace tavicard {

/// How the modes reach the main menu, which lies on a floor above them.
struct WayHome : engine::Singleton<WayHome> {
    /// Set by the application delegate.
    engine::Slot<void(bool playRewardedVideo)> target;
};

inline void returnToMainMenu(bool playRewardedVideo = false) {
    WayHome::getInstance().target(playRewardedVideo);
}

}  // namespace tavicard
