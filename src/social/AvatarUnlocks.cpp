/*
 * Prices the built-in avatars by index and sells them for chips. Whether one is locked is not
 * stored but worked out from its price and the player's list of unlocked indices. A purchase
 * extends that list, lowers the session's balance, saves, and then reports the spending to the
 * payment manager.
 */
#include "social/AvatarUnlocks.h"

#include <algorithm>
#include <array>
#include <string>

#include "bridge/PaymentManager.h"
#include "state/PlayerManager.h"
#include "state/Session.h"
#include "widgets/AvatarSprite.h"

namespace tavicard {

namespace {

constexpr int kFreeCount = 15;
constexpr int kFamilySize = 5;

// For each family of avatars after the free ones.
constexpr auto kPrices = std::to_array<std::int64_t>({
    1'000'000,
    10'000'000,
    100'000'000,
    1'000'000'000,
    10'000'000'000,
    100'000'000'000,
    1'000'000'000'000,
    10'000'000'000'000,
    100'000'000'000'000,
    200'000'000'000'000,
    400'000'000'000'000,
});
// 15 + 5 * 11 = 70. A new avatar family without a price would stop the build here instead of
// reading past the array.
static_assert(kFreeCount + kFamilySize * kPrices.size() == AvatarSprite::kBuiltInCount);

}  // namespace

std::int64_t avatarUnlockPrice(int index) {
    if (index < kFreeCount || index >= AvatarSprite::kBuiltInCount) return 0;
    // Indices 15 to 19 give 0 and cost 1'000'000; index 69 gives 54 / 5 = 10, the last price.
    return kPrices[(index - kFreeCount) / kFamilySize];
}

bool isAvatarLocked(int index) {
    const auto& unlocked = PlayerManager::getInstance().unlockedAvatarIndices;
    return avatarUnlockPrice(index) > 0 && std::ranges::find(unlocked, index) == unlocked.end();
}

bool unlockAvatar(int index) {
    Session& session = Session::getInstance();
    const std::int64_t price = avatarUnlockPrice(index);
    // A balance equal to the price is refused too, so a purchase always leaves at least one chip.
    if (session.player.balance <= price) return false;
    PlayerManager::getInstance().unlockedAvatarIndices.push_back(index);
    session.addChips(-price);
    // Saved after both changes, so that the avatar and its payment are stored together.
    session.save();
    PaymentManager::getInstance().spendVirtualCurrency("avatar_" + std::to_string(index), price);
    return true;
}

}  // namespace tavicard
