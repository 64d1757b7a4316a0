/*
 * Pays the video reward and measures the wait for the next one from the clock time kept in the
 * settings.
 */
#include "social/FreeChips.h"

#include <cmath>

#include "bridge/PaymentManager.h"
#include "engine/core/Clock.h"
#include "state/Session.h"

namespace tavicard::free_chips {

namespace {

constexpr std::int64_t kChips = 100'000;

}  // namespace

std::optional<int> secondsToWait() {
    const Session& session = Session::getInstance();
    const int interval = session.remoteConfig.buyChipsRewardedVideoInterval;
    // If the clock has been set back, the difference is negative; abs() counts it as elapsed time
    // too, so the wait never exceeds the interval.
    const double elapsed = std::abs(engine::now() - session.settings.buy_chips_rewarded_video_time);
    if (elapsed > interval) return std::nullopt;
    // Fractions are dropped: 60 less 0.5 gives 59. At exactly the interval the answer is 0, not
    // none.
    return static_cast<int>(interval - elapsed);
}

void take() {
    Session& session = Session::getInstance();
    session.addChips(kChips);
    session.settings.buy_chips_rewarded_video_time = engine::now();
    session.save();
    PaymentManager::getInstance().earnVirtualCurrency(kChips);
}

}  // namespace tavicard::free_chips
